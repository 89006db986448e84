/*
 * Draws a field of stars without storing them: position, size and twinkle are worked out again at
 * each paint from the star's index. A star therefore keeps its place between frames as long as the
 * rectangle does.
 */
#include "scene/kit/starfield.h"

#include "engine/core/time.h"
#include "engine/object/transform.h"
#include "engine/render/draw_list.h"

namespace lumo::kit {
namespace {

constexpr float kAreaPerStar = 3400;

/// In [0, 1), and always the same. The sky must not draw on the game's own chance.
float Scatter(uint32_t star, uint32_t trait) {
  // Gives the traits 0 to 3 of each star inputs of their own: star 2, trait 1 gives 10. A fifth
  // trait would collide with the next star's first. The unsigned products may wrap.
  uint32_t bits = (star * 4 + trait + 1) * 0x9e3779b1u;
  bits = (bits ^ bits >> 15) * 0x85ebca6bu;
  // Keeps 16 bits, so the highest result is 65535 / 65536, just below 1.
  return ((bits ^ bits >> 13) & 0xffff) / 65536.0f;
}

}  // namespace

void Starfield::Paint(DrawList& list, const Rect& rect, Color tint) {
  // A 540 x 960 rectangle gives 518400 / 3400, cut to 152 stars.
  const int count = static_cast<int>(rect.width * rect.height / kAreaPerStar);
  for (int star = 0; star < count; ++star) {
    const Vec2 center = rect.Min() + rect.Size() * Vec2(Scatter(star, 0), Scatter(star, 1));
    // From 1 to just under 2.6. The product of two draws makes small stars more common than large
    // ones.
    const float radius = 1 + 1.6f * Scatter(star, 2) * Scatter(star, 3);
    // The index shifts the phase, so the stars do not pulse together.
    const float twinkle =
        static_cast<float>(std::sin(Time::Real() * (1 + Scatter(star, 3)) + star));
    // The sine moves the opacity between 0.2 and 0.9 of the tint's, so no star goes out entirely.
    list.AddSprite(m_dot.get(), GetTransform().Matrix(),
                   Rect::FromCorners(center - radius, center + radius),
                   {.color = tint.WithAlpha(tint.a * (0.55f + 0.35f * twinkle))});
  }
}

}  // namespace lumo::kit
