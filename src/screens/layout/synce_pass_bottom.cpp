/*
 * Measures the item in this object's own space: at height 100, an item at -120 emits 30, one at
 * -200 emits -50.
 */
#include "screens/layout/synce_pass_bottom.h"

#include "engine/object/scene_object.h"
#include "engine/ui/rect_transform.h"

namespace lumo {

void SyncePassBottom::OnFrame() {
  if (!TrBottomPos) return;
  const float height = ui::RectTransform::Of(Object()).Size().y;
  const float y = GetTransform().ToLocal(TrBottomPos->GetTransform().Position()).y;
  if (y < -height) sig_OnPassBottomPos.Emit(height * 1.5f + y);
}

}  // namespace lumo
