/*
 * Walks each canvas's tree depth first, parents before children, carrying down a clip, an alpha, a
 * tint and a touch flag. InheritedBy adds up what lies above a canvas, and Walk then applies each
 * object's own components before visiting it. The state is passed by value, so siblings do not
 * affect one another.
 */
#include "engine/ui/canvas_walk.h"

#include "engine/host/screen.h"
#include "engine/object/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/selectable.h"

namespace lumo::ui {
namespace {

void Apply(const SceneObject& object, Inherited& state) {
  for (const Component* component : object.Components()) {
    const std::type_info& type = typeid(*component);
    if (type == typeid(RectTransform) || !component->IsEnabled()) continue;
    if (type == typeid(CanvasGroup)) {
      const auto& group = static_cast<const CanvasGroup&>(*component);
      state.alpha *= Clamp01(group.alpha);
      state.takesTouches &= group.blocksRaycasts;
    } else if (type == typeid(RectMask)) {
      const auto* rect = object.Get<RectTransform>();
      if (rect) state.clip = state.clip.Intersection(rect->WorldRect());
    } else if (const auto* control = dynamic_cast<const Selectable*>(component)) {
      state.tint = state.tint * control->Tint();
    }
  }
}

Inherited InheritedBy(const SceneObject& object) {
  const SceneObject* parent = object.Parent();
  if (!parent) return {.clip = Rect::FromCorners(Vec2(0), Screen::Size())};
  Inherited state = InheritedBy(*parent);
  Apply(*parent, state);
  return state;
}

// Counts a disabled canvas too, so switching off a nested canvas hides its tree instead of leaving
// it to the canvas above.
bool HasCanvas(const SceneObject& object) {
  return std::ranges::any_of(object.Components(), [](const Component* component) {
    return typeid(*component) == typeid(Canvas);
  });
}

void Walk(SceneObject& object, Inherited state,
          const std::function<void(SceneObject&, const Inherited&)>& visit) {
  Apply(object, state);
  // Masks only ever shrink the clip, so nothing below could show either.
  if (state.clip.IsEmpty()) return;
  visit(object, state);
  for (SceneObject* child : object.Children()) {
    // An enabled nested canvas has its own turn in WalkCanvases, and would be visited twice if
    // entered here.
    if (child->IsActive() && !HasCanvas(*child)) Walk(*child, state, visit);
  }
}

}  // namespace

void WalkCanvases(const std::function<void(SceneObject&, const Inherited&)>& visit) {
  for (const Canvas* canvas : Canvas::Sorted()) {
    Walk(canvas->Object(), InheritedBy(canvas->Object()), visit);
  }
}

}  // namespace lumo::ui
