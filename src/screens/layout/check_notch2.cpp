/*
 * Adjusts the rectangle only when the safe area is shorter than the screen.
 */
#include "screens/layout/check_notch2.h"

#include "engine/host/screen.h"
#include "engine/ui/rect_transform.h"

namespace lumo {

void CheckNotch2::OnStart() {
  if (static_cast<float>(Screen::Height()) - Screen::SafeArea().height <= 0) return;
  ui::RectTransform& rect = *rtransfrom;
  rect.SetAnchoredPosition(rect.AnchoredPosition() + Vec2(0, offset));
  // This replaces the top offset, whatever the shift above made of it.
  if (topoffset != 0) rect.SetOffsets(rect.OffsetMin(), {rect.OffsetMax().x, -topoffset});
  if (offsetHeight != 0) rect.SetSizeDelta(rect.SizeDelta() + Vec2(0, offsetHeight));
}

}  // namespace lumo
