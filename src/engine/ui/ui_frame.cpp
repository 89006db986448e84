/*
 * Does the interface's work in a frame: input becomes events, changed layouts are rebuilt and
 * canvases are drawn. Drawing, Raycast and VisibleObjects all go through WalkCanvases, which hands
 * them each object with the clip, opacity and other state it inherits. They therefore agree on the
 * order of objects and on what masks cut away.
 */
#include "engine/ui/ui_frame.h"

#include "engine/object/scene.h"
#include "engine/render/draw_list.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_walk.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic.h"
#include "engine/ui/input_field.h"
#include "engine/ui/layout_controller.h"
#include "engine/ui/overlay.h"

namespace lumo::ui {
namespace {

// For a graphic its raycastTarget alone decides, even if it also handles events.
bool TakesTouches(Component* component) {
  if (!component->IsEnabled()) return false;
  if (const auto* graphic = dynamic_cast<Graphic*>(component)) return graphic->raycastTarget;
  return dynamic_cast<PressHandler*>(component) || dynamic_cast<DragHandler*>(component) ||
         dynamic_cast<ScrollHandler*>(component);
}

void DrawRenderer(Renderer& renderer, const Inherited& state, DrawList& list) {
  // The inherited tint reaches Draw through the renderer's own colour, which is put back
  // afterwards. A colour that Draw itself sets is therefore lost.
  const Color own = std::exchange(renderer.color, renderer.color * state.tint);
  list.PushClip(state.clip);
  list.PushOpacity(state.alpha);
  Faults::Guard("drawing", [&] { renderer.Draw(list); });
  list.PopOpacity();
  list.PopClip();
  renderer.color = own;
}

void ProcessTyping() {
  const Ref<InputField> field = InputField::Focused();
  if (!field || !Scene::Current().Runs(field->Object())) return;
  Faults::Guard("typing", [&] { field->Type(Input::TypedText()); });
  for (const EditKey key : Input::EditKeys()) {
    // Tested again for each key, as the typing or an earlier key may have led to the field's
    // removal.
    if (field) field->Edit(key);
  }
}

}  // namespace

void ProcessInput() {
  EventSystem& events = EventSystem::Current();
  events.ProcessTouches(Input::Touches());
  if (Input::Wheel() != 0) events.Scroll(Input::PointerPosition(), Input::Wheel());
  // After the touches, so that a tap which changes the focus already decides where this frame's
  // text goes.
  ProcessTyping();
}

void Layout() {
  // Canvases come first, so that layouts are rebuilt for the current screen size.
  for (Canvas* canvas : Canvas::Sorted()) canvas->FitToScreen();
  RebuildMarkedLayouts();
}

void Draw(DrawList& list) {
  list.SetView(Mat4(1));
  WalkCanvases([&](SceneObject& object, const Inherited& state) {
    if (state.alpha <= 0) return;
    // By index, as a graphic adds its rectangle if it has none.
    for (size_t i = 0; i < object.Components().size(); ++i) {
      auto* renderer = dynamic_cast<Renderer*>(object.Components()[i]);
      if (renderer && renderer->IsEnabled()) DrawRenderer(*renderer, state, list);
    }
  });
}

void DrawOverlay(DrawList& list) {
  Scene::Current().RunOverlayHooks();
  Overlay::Flush(list);
}

SceneObject* Raycast(Vec2 point) {
  SceneObject* topmost = nullptr;
  WalkCanvases([&](SceneObject& object, const Inherited& state) {
    if (!state.takesTouches || !state.clip.Contains(point)) return;
    const auto* rect = object.Get<RectTransform>();
    // The cheap tests come first; the components are searched only for objects under the point.
    if (rect && rect->Contains(point) && Scene::Current().Runs(object) &&
        std::ranges::any_of(object.Components(), TakesTouches)) {
      // Later objects are drawn over earlier ones, so the last hit wins.
      topmost = &object;
    }
  });
  return topmost;
}

std::vector<VisibleObject> VisibleObjects() {
  std::vector<VisibleObject> visible;
  WalkCanvases([&](SceneObject& object, const Inherited& state) {
    const auto* rect = object.Get<RectTransform>();
    if (!rect || state.alpha <= 0 || object.GetTransform().Scale().x == 0) return;
    // A text needs no size to be seen.
    const Rect shown = rect->WorldRect().Intersection(state.clip);
    // A negative side means that the rectangle lies outside the clip, while zero is still
    // accepted.
    if (shown.width >= 0 && shown.height >= 0) visible.push_back({&object, shown});
  });
  return visible;
}

}  // namespace lumo::ui
