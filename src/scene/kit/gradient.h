// Colours that blend from the top of a rectangle to its bottom.
#pragma once

#include <vector>

#include "engine/ui/graphic.h"

namespace lumo::kit {

class Gradient final : public ui::Graphic {
 public:
  struct Stop {
    /// From 0 at the top to 1 at the bottom.
    float at;
    Color color;
  };

  explicit Gradient(std::vector<Stop> stops) : m_stops(std::move(stops)) {}

 protected:
  void Paint(DrawList& list, const Rect& rect, Color tint) override;

 private:
  std::vector<Stop> m_stops;
};

}  // namespace lumo::kit
