/*
 * Takes one screen through its statuses: InitExc builds it inactive, Show and Hide start a
 * transition routine, and the routine sets the settled status at its end. The handler's routines
 * call the screen's own Show and Hide, whose base versions call back into the handler; the status,
 * set beforehand, makes that second call return at once. BindScreen wires the signals to the
 * screen's virtual methods. Since a listener may reverse a transition, the routines test the
 * status again after calling out.
 */
#include "app/gui/gui_handler_base.h"

#include "app/gui/gui_animation.h"
#include "engine/animation/clip_player.h"
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/core/time.h"
#include "engine/host/screen.h"
#include "engine/object/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

namespace lumo {
namespace {

constexpr float kTransitionStep = 0.02f;
constexpr float kDestroyDelay = 0.2f;

const char* ClipName(bool showing) { return showing ? "showAnimClip" : "hideAnimClip"; }

}  // namespace

void GUIHandlerBase::OnEnable() {
  if (gui) BindScreen();
}

bool GUIHandlerBase::Init() {
  if (status != GUIStatus::Invalid && gui) return true;
  try {
    status = GUIStatus::Invalid;
    if (SceneObject* instance = InitExc()) {
      guiObject = instance;
      status = GUIStatus::Ready;
      // Taken before any transition has moved the children, because Pose works from these values.
      RecordRestingChildren();
    }
    if (guiAnimType == GUIAnimationType::AnimationClip) AddClips();
    return true;
  } catch (const std::exception& error) {
    Log::Error("Init GUI panel - Init {}Exception - {}", text::TypeName(typeid(*this)),
               error.what());
    return false;
  }
}

SceneObject* GUIHandlerBase::InitExc() {
  try {
    if (!guiTemplateObj) throw std::runtime_error("the handler has no template");
    SceneObject& instance = guiTemplateObj.InstantiateInactive(&FindRoot());
    gui = instance.GetInChildren<GUIBase>();
    // Kept, an instance without a screen would be made again at every show, and never shown.
    if (!gui) {
      instance.DestroyNow();
      throw std::runtime_error("the template " + guiTemplateObj.Name() + " has no screen");
    }
    BindScreen();
    guiCanvas = instance.GetInChildren<ui::Canvas>();
    return &instance;
  } catch (const std::exception& error) {
    Log::Error("Error:{}", error.what());
    return nullptr;
  }
}

bool GUIHandlerBase::Show(const GUIParams& params) {
  if (status == GUIStatus::Invalid || !gui) Init();
  // Tested again because a failure caught inside InitExc leaves the status Invalid while Init
  // still returns true.
  if (status == GUIStatus::Invalid || !gui) {
    Log::Info("Invalid status!");
    return false;
  }
  if (status == GUIStatus::Showing || status == GUIStatus::Showed) return true;

  Log::Detail("Shows {}", guiName);
  // A delayed destruction still pending from the last hide would otherwise remove the screen just
  // shown.
  m_destruction.Stop();
  // A screen in mid-hide takes this path even without an animation: StartTransition stops the hide
  // routine, which would otherwise go on to deactivate it.
  if (status == GUIStatus::Hiding || guiAnimType != GUIAnimationType::None) {
    StartTransition(GUIStatus::Showing, ShowRoutine(params));
    return true;
  }
  // Must be set before gui->Show, whose base version calls this method again and has to find the
  // screen showed.
  status = GUIStatus::Showed;
  guiObject->SetActive(true);
  gui->Show(params);
  onBeginShowing.Emit();
  PlayAutoAnimations();
  onEndShowing.Emit();
  return true;
}

void GUIHandlerBase::Hide(const GUIParams& params) {
  if (!guiObject || status == GUIStatus::Hiding || status == GUIStatus::Hidden) return;
  if (status == GUIStatus::Invalid) return Log::Info("Invalid status!");
  StartTransition(GUIStatus::Hiding, HideRoutine(params));
}

SceneObject& GUIHandlerBase::FindRoot() {
  if (!rootGUI) rootGUI = Scene::Current().Find("GUIRoot");
  if (!rootGUI) rootGUI = Scene::Current().AddRoot("GUIRoot");
  return *rootGUI;
}

void GUIHandlerBase::BindScreen() {
  gui->handler = this;
  // Binding can happen more than once, since OnEnable does it too. Clearing leaves one connection
  // each, and also drops whatever else was connected.
  for (Signal<>* event : {&onBeginShowing, &onEndShowing, &onBeginHidding, &onEndHidding})
    event->Clear();
  onBeginShowing.Connect(gui.Get(), &GUIBase::OnBeginShowing);
  onEndShowing.Connect(gui.Get(), &GUIBase::OnEndShowing);
  onBeginHidding.Connect(gui.Get(), &GUIBase::OnBeginHidding);
  onEndHidding.Connect(gui.Get(), &GUIBase::OnEndHidding);
}

std::vector<SceneObject*> GUIHandlerBase::CanvasChildren() const {
  if (!guiCanvas) return {};
  std::vector<SceneObject*> children = guiCanvas->Object().Children();
  // These children are neither posed nor counted in the comparison that Animate makes.
  std::erase_if(children, [](SceneObject* child) { return !child->Get<ui::RectTransform>(); });
  return children;
}

void GUIHandlerBase::RecordRestingChildren() {
  m_resting.clear();
  for (SceneObject* child : CanvasChildren()) {
    const Transform& transform = child->GetTransform();
    m_resting.push_back(
        {child, transform.LocalPosition(), transform.LocalEuler(), transform.LocalScale()});
  }
}

void GUIHandlerBase::PlayAutoAnimations() {
  for (GUIAnimation* animation : guiObject->GetAllInChildren<GUIAnimation>()) {
    if (animation->autoPlay) animation->PlayGUIAnimation();
  }
}

void GUIHandlerBase::EndAnimations() {
  if (!guiObject) return;
  for (GUIAnimation* animation : guiObject->GetAllInChildren<GUIAnimation>())
    animation->ForceEndAnim();
}

void GUIHandlerBase::AddClips() {
  if (!gui || !gui->animController) return;
  if (showAnimClip) gui->animController->AddClip(ClipName(true), showAnimClip);
  if (hideAnimClip) gui->animController->AddClip(ClipName(false), hideAnimClip);
}

void GUIHandlerBase::StartTransition(GUIStatus during, Routine routine) {
  m_transition.Stop();
  status = during;
  // The routine's first step may itself have started the opposite transition.
  const RoutineHandle started = StartRoutine(std::move(routine));
  // The status differs if the routine has already finished or been replaced. In the second case
  // m_transition holds the newer routine and must keep it.
  if (status == during) m_transition = started;
}

Routine GUIHandlerBase::ShowRoutine(GUIParams params) {
  guiObject->SetActive(true);
  gui->Show(params);
  // The screen's own Show may have hidden it again, and the show signals must not follow then.
  if (status != GUIStatus::Showing) co_return;
  onBeginShowing.Emit();
  PlayAutoAnimations();
  co_await Animate(true);
  onEndShowing.Emit();
  // A listener of onEndShowing may have started a hide, whose status must stand.
  if (status == GUIStatus::Showing) status = GUIStatus::Showed;
}

// The parameters are taken by value because gui->Hide reads them after the wait, when the caller's
// object may be gone.
Routine GUIHandlerBase::HideRoutine(GUIParams params) {
  onBeginHidding.Emit();
  co_await Animate(false);
  onEndHidding.Emit();
  EndAnimations();
  // A hide through the manager has not reached the screen yet, so its Hide runs here. The status
  // is still Hiding, so the handler ignores the call that comes back.
  if (gui && !gui->selfHide) gui->Hide(params);
  if (status != GUIStatus::Hiding) co_return;
  guiObject->SetActive(false);
  status = GUIStatus::Hidden;
  if (hideAction == GUIHideAction::Destroy) m_destruction = StartRoutine(DestroyRoutine());
}

Routine GUIHandlerBase::Animate(bool showing) {
  const GUIAnimShowHide kind = showing ? showAnim : hideAnim;
  const Curve& curve = showing ? showCurve : hideCurve;
  // The curve needs two keys to have a length. This test precedes the clip, so a clip plays only
  // if the kind is Direct or the curve has its keys.
  if (kind != GUIAnimShowHide::Direct && curve.Keys().size() < 2) co_return;
  if (guiAnimType == GUIAnimationType::AnimationClip) co_await PlayClip(showing);
  if (guiAnimType != GUIAnimationType::Scripting || kind == GUIAnimShowHide::Direct) co_return;
  // If the canvas has gained or lost children since they were recorded, the scripted effect is
  // skipped.
  if (m_resting.size() != CanvasChildren().size()) co_return;

  const float duration = curve.Keys().back().time - curve.Keys().front().time;
  const double start = Time::Now();
  for (float elapsed = 0; elapsed < duration; elapsed = Time::Now() - start) {
    Pose(kind, curve.Evaluate(elapsed));
    co_await Seconds(kTransitionStep);
  }
  // Direct has no travel, axis or zoom, so each child returns to its resting pose wherever the
  // curve ended.
  Pose(GUIAnimShowHide::Direct, 0);
}

Routine GUIHandlerBase::PlayClip(bool showing) {
  const ClipPtr clip = showing ? showAnimClip : hideAnimClip;
  if (!clip || !gui->animController) co_return;
  gui->animController->defaultClip = ClipName(showing);
  gui->animController->Play();
  co_await Seconds(clip->length);
}

void GUIHandlerBase::Pose(GUIAnimShowHide kind, float progress) {
  using enum GUIAnimShowHide;
  // For moves and turns, progress is the distance from rest: on a screen 1080 wide, 0.5 shifts a
  // child by 540, and a turn of 0.5 is 45 degrees. For a zoom it is the scale itself, so rest is
  // at 1, not 0.
  const Vec3 travel(kind == MoveHorizontal ? Screen::Width() : 0,
                    kind == MoveVertical ? Screen::Height() : 0, 0);
  const Vec3 axis(kind == RotateX, kind == RotateY, kind == RotateZ);
  for (const auto& [object, position, angles, scale] : m_resting) {
    if (!object) continue;
    Transform& transform = object->GetTransform();
    transform.SetLocalPosition(position + travel * progress);
    transform.SetLocalEuler(angles + axis * (90 * progress));
    transform.SetLocalScale(kind == Zoom ? scale * progress : scale);
  }
}

Routine GUIHandlerBase::DestroyRoutine() {
  co_await Seconds(kDestroyDelay);
  if (guiObject) guiObject->Destroy();
  // Makes the next Show build a new instance through Init.
  status = GUIStatus::Invalid;
}

}  // namespace lumo
