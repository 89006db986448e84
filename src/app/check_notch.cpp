#include "app/check_notch.h"

#include "engine/host/screen.h"
#include "engine/object/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

namespace lumo {

bool CheckNotch::IsNotch() {
  return Screen::SafeArea().height != static_cast<float>(Screen::Height());
}

void CheckNotch::OnCreate() { m_rect = ui::RectTransform::Of(Object()); }

void CheckNotch::OnStart() {
  if (!IsNotch()) return;
  const Rect safe = Screen::SafeArea();
  const Vec2 screen = Screen::Size();
  const ui::Canvas* canvas = Object().GetInParents<ui::Canvas>();
  const float canvasHeight = canvas ? ui::RectTransform::Of(canvas->Object()).Size().y : screen.y;
  ui::RectTransform& rect = *m_rect;
  const auto grow = [&](float by) { rect.SetSizeDelta(rect.SizeDelta() + Vec2(0, by)); };
  const float low = rect.AnchorMin().y, high = rect.AnchorMax().y;

  if (low == 0 && high == 0) {
    grow(safe.y / screen.y * canvasHeight + heightOffset);
  } else if (low == 1 && high == 1) {
    const float covered = (1 - (safe.y + safe.height) / screen.y) * canvasHeight;
    if (rect.Pivot().y == 0) {
      rect.SetAnchoredPosition(rect.AnchoredPosition() - Vec2(0, covered + heightOffset));
    } else {
      grow(covered + heightOffset);
    }
  } else if (low == 0 && high == 1) {
    rect.SetAnchors(safe.Min() / screen, safe.Max() / screen);
    grow(heightOffset);
    rect.SetAnchoredPosition(rect.AnchoredPosition() + Vec2(0, yOffset));
  }
}

}  // namespace lumo
