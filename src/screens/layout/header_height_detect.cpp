/*
 * Works out afresh each frame where this object lies in the viewport, and places the header from
 * that alone.
 */
#include "screens/layout/header_height_detect.h"

#include "engine/object/scene_object.h"
#include "engine/ui/rect_transform.h"

namespace lumo {

void HeaderHeightDetect::OnFrame() {
  if (!catalogHeader) return;
  // This rectangle's bottom, in the viewport's units from the viewport's pivot.
  const Rect view = viewport->WorldRect(), own = ui::RectTransform::Of(Object()).WorldRect();
  // World units per layout unit: a view 10 high in the world and 2000 in layout gives 0.005.
  const float unit = view.height / std::max(viewport->Size().y, 1e-6f);
  const float bottom = (own.y - (view.y + viewport->Pivot().y * view.height)) / unit;
  const bool docked = bottom >= -minBound;
  ui::RectTransform& header = ui::RectTransform::Of(*catalogHeader);
  if (docked) {
    // The parent changes first, because an anchored position is relative to the parent.
    catalogHeader->SetParent(&viewport->Object());
    header.SetAnchoredPosition({0, -minBound});
  } else {
    catalogHeader->SetParent(catalogHeaderParent.Get());
    header.SetAnchoredPosition({oldAnchoredPos.x, oldAnchoredPos.y});
  }
  if (SceneObject* image = catalogHeader->Find("Image")) image->SetActive(docked);
  if (btnGoToTop) btnGoToTop->SetActive(docked);
}

}  // namespace lumo
