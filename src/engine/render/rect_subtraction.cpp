/*
 * Sweeps the box from low y to high, one band between neighbouring edges at a time, and grows or
 * starts pieces from the spans SpansOfBand finds. `pieces` stays split in two: finished ones
 * first, then those that reach the top of the last band.
 */
#include "engine/render/rect_subtraction.h"

#include <algorithm>

namespace lumo {

void RectSubtraction::Subtract(const Rect& box, std::span<const Rect> holes,
                               std::vector<Rect>& pieces) {
  m_edges.assign({box.y, box.Max().y});
  for (const Rect& hole : holes) {
    for (const float y : {hole.y, hole.Max().y}) {
      // Edges on or beyond the box's own are left out: a box from 0 to 10 with a hole from 4 to 12
      // has the edges 0, 4 and 10.
      if (y > box.y && y < box.Max().y) m_edges.push_back(y);
    }
  }
  std::ranges::sort(m_edges);
  // Equal edges would make bands of no height. A box of no height keeps one edge, so has no band
  // and no piece.
  m_edges.erase(std::unique(m_edges.begin(), m_edges.end()), m_edges.end());
  pieces.clear();
  // Pieces before `below` are done; those from it on reach the band's bottom and may grow.
  size_t below = 0;
  for (size_t band = 0; band + 1 < m_edges.size(); ++band) {
    const float low = m_edges[band], high = m_edges[band + 1];
    SpansOfBand(box, holes, low, high);
    const size_t first = pieces.size();
    for (const Vec2 span : m_spans) {
      const auto joins = [&](const Rect& piece) {
        return piece.Max().y == low && piece.x == span.x && piece.Max().x == span.y;
      };
      const auto found = std::find_if(pieces.begin() + below, pieces.begin() + first, joins);
      if (found != pieces.begin() + first) {
        found->height = high - found->y;
      } else {
        pieces.push_back(Rect::FromCorners({span.x, low}, {span.y, high}));
      }
    }
    // Pieces that did not grow end here; the next band looks only at those that did, or began.
    m_ended.clear();
    m_open.clear();
    for (size_t k = below; k < pieces.size(); ++k) {
      (pieces[k].Max().y == high ? m_open : m_ended).push_back(pieces[k]);
    }
    pieces.resize(below);
    pieces.insert(pieces.end(), m_ended.begin(), m_ended.end());
    below = pieces.size();
    pieces.insert(pieces.end(), m_open.begin(), m_open.end());
  }
}

void RectSubtraction::SpansOfBand(const Rect& box, std::span<const Rect> holes, float low,
                                  float high) {
  m_spans.assign({{box.x, box.Max().x}});
  for (const Rect& hole : holes) {
    // The holes' edges inside the box all bound bands, so a hole covers a band's whole height or
    // none of it.
    if (hole.y > low || hole.Max().y < high) continue;
    m_left.clear();
    for (const Vec2 span : m_spans) {
      // The span 0 to 10 less a hole from 3 to 5 gives 0 to 3 and 5 to 10; a hole beside the span
      // gives it back whole.
      if (hole.x > span.x) m_left.push_back({span.x, std::min(span.y, hole.x)});
      if (hole.Max().x < span.y) m_left.push_back({std::max(span.x, hole.Max().x), span.y});
    }
    m_spans.clear();
    for (const Vec2 span : m_left) {
      if (span.y > span.x) m_spans.push_back(span);
    }
  }
}

}  // namespace lumo
