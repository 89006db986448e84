/*
 * Paints a vertical blend as a stack of quads, one between each stop and the next, whose corner
 * colours are interpolated across the quad.
 */
#include "scene/kit/gradient.h"

#include "engine/object/transform.h"
#include "engine/render/draw_list.h"

namespace lumo::kit {

void Gradient::Paint(DrawList& list, const Rect& rect, Color tint) {
  const auto corner = [&](float x, const Stop& stop) {
    // Stops count down while y grows upwards: in a rectangle 100 high, a stop at 0.25 lies 25
    // below the top.
    return Vertex{{x, rect.Max().y - stop.at * rect.height}, Pixel::From(stop.color * tint)};
  };
  const float left = rect.x, right = rect.Max().x;
  // Starts at the second stop, so fewer than two draw nothing. Stops are not sorted here and must
  // come in order from the top.
  for (size_t i = 1; i < m_stops.size(); ++i) {
    const Stop &upper = m_stops[i - 1], &lower = m_stops[i];
    list.AddQuad(
        nullptr, GetTransform().Matrix(),
        {corner(left, upper), corner(right, upper), corner(right, lower), corner(left, lower)});
  }
}

}  // namespace lumo::kit
