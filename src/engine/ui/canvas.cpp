/*
 * Fits canvases to the screen and lists the enabled ones in drawing order. Enabling adds a canvas
 * to a per-run list and fits it at once; disabling removes it by its stored place.
 */
#include "engine/ui/canvas.h"

#include "engine/core/run.h"
#include "engine/host/screen.h"
#include "engine/object/scene_object.h"
#include "engine/render/renderer.h"
#include "engine/ui/rect_transform.h"

namespace lumo::ui {

float Canvas::ScaleFactor() {
  // A 1080 by 2400 screen gives 2 and 2.5. The smaller, 2, keeps the whole reference size visible,
  // and the canvas becomes 540 by 1200 units.
  const Vec2 fit = glm::max(Screen::Size(), Vec2(1)) / kReferenceSize;
  return std::min(fit.x, fit.y);
}

std::vector<Canvas*> Canvas::Sorted() {
  std::vector<Canvas*> canvases;
  PerRun<ActiveList<Canvas>>().ForEach([&](Canvas& canvas) { canvases.push_back(&canvas); });
  std::ranges::stable_sort(canvases, {}, &Canvas::sortingOrder);
  return canvases;
}

void Canvas::FitToScreen() {
  if (Object().Layer() != kUiLayer) Object().SetLayer(kUiLayer);
  const SceneObject* parent = Object().Parent();
  if (parent && parent->GetInParents<Canvas>()) return;

  const float scale = ScaleFactor();
  const Vec3 center(Screen::Size() / 2.0f, 0);
  RectTransform::Of(Object()).SetSizeDelta(Screen::Size() / scale);
  Transform& transform = GetTransform();
  if (transform.LocalScale() != Vec3(scale)) transform.SetLocalScale(scale);
  if (transform.Position() != center) transform.SetPosition(center);
}

void Canvas::OnEnable() {
  PerRun<ActiveList<Canvas>>().Add(*this, m_place);
  FitToScreen();
}

void Canvas::OnDisable() { PerRun<ActiveList<Canvas>>().Remove(m_place); }

}  // namespace lumo::ui
