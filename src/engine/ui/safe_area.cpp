/*
 * Anchors its rectangle to the safe share of the screen, checked every late frame so that changes
 * are followed.
 */
#include "engine/ui/safe_area.h"

#include "engine/host/screen.h"
#include "engine/ui/rect_transform.h"

namespace lumo::ui {

void SafeArea::Fit() {
  const Rect safe = Screen::SafeArea();
  // Keeps an empty screen from dividing by zero.
  const Vec2 screen = glm::max(Screen::Size(), Vec2(1));
  const Rect fractions = Rect::FromCorners(safe.Min() / screen, safe.Max() / screen);
  if (fractions == m_fractions) return;
  m_fractions = fractions;
  RectTransform::Of(Object()).SetAnchors(fractions.Min(), fractions.Max());
}

}  // namespace lumo::ui
