// What a few rectangles leave of a box, as rectangles that do not overlap.
#pragma once

#include <span>
#include <vector>

#include "engine/core/math.h"

namespace lumo {

/// Cuts the box into bands at the holes' bottoms and tops, from the bottom up, and each band into
/// the spans that the holes crossing it leave; a band's pieces join those of the band below that
/// have the same sides, so that a hole in the middle leaves four pieces. It keeps its memory from
/// one box to the next.
class RectSubtraction {
 public:
  /// Replaces `pieces` with what the holes leave of the box; none when they cover it.
  void Subtract(const Rect& box, std::span<const Rect> holes, std::vector<Rect>& pieces);

 private:
  /// Leaves in `m_spans` what the holes that cross the whole band leave of the box's width.
  void SpansOfBand(const Rect& box, std::span<const Rect> holes, float low, float high);

  std::vector<float> m_edges;
  std::vector<Vec2> m_spans, m_left;
  std::vector<Rect> m_ended, m_open;
};

}  // namespace lumo
