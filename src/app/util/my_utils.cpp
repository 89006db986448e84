/*
 * Runs timed effects on texts, scales and the game's speed, and tints or clears objects in the
 * scene. Apart from the text counter, the effects are routines started on the one registered
 * instance, so that component has to exist first. They measure progress in real time, which keeps
 * their length the same while the time scale is lowered. Routines that hold an object look at its
 * reference again after each wait.
 */
#include "app/util/my_utils.h"

#include <algorithm>

#include "engine/animation/tween.h"
#include "engine/core/time.h"
#include "engine/object/scene_object.h"
#include "engine/object/transform.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace lumo {

Ref<MyUtils> MyUtils::Instance;

namespace {

void CrossFade(ui::Image& image, Color target) {
  std::vector<ui::Image*> images = image.Object().GetAllInChildren<ui::Image>();
  // Adds the image itself if the search did not return it, so it is tinted exactly once.
  if (std::ranges::find(images, &image) == images.end()) images.push_back(&image);
  for (ui::Image* each : images) {
    // Each image keeps its own alpha, so transparent ones do not turn solid.
    tween::Tint(*each, ColorUtils::SetAlphaThisColor(target, each->color.a), 0.7f);
  }
}

}  // namespace

void ColorUtils::MakeImageColorDark(ui::Image& image) { CrossFade(image, colorDark); }

void ColorUtils::MakeImageColorNormal(ui::Image& image) { CrossFade(image, kWhite); }

void ColorUtils::cleanChild(Transform& transform) {
  for (SceneObject* child : transform.Object().Children())
    if (child->IsActive()) child->Destroy();
}

void MyUtils::OnCreate() {
  if (Instance && Instance.Get() != this) return Object().Destroy();
  Instance = this;
}

void MyUtils::OnDestroy() {
  // A rejected duplicate is destroyed too, and must not clear the reference to the registered
  // instance.
  if (Instance.Get() == this) Instance = {};
}

Routine MyUtils::TweenValueForTextUI(Ref<ui::Text> text, int64_t from, int64_t to, float duration) {
  const double start = Time::Real();
  int64_t shown = from;
  while (text && shown != to) {
    co_await EndOfFrame();
    // The text may have been destroyed during the wait.
    if (!text) co_return;
    const double share =
        duration > 0 ? std::clamp((Time::Real() - start) / duration, 0.0, 1.0) : 1.0;
    // Counting from 0 to 1000 over 2 s shows 250 after 0.5 s. The share is clamped to 1, so the
    // last step lands on `to` and ends the loop.
    shown = from + static_cast<int64_t>(static_cast<double>(to - from) * share);
    // The cast to int selects the overload that groups with full stops.
    text->SetText(convertNumberToStringWithCommas(static_cast<int>(shown)));
  }
}

void MyUtils::TweenScale(SceneObject& target, float duration, float from, float to, bool pingpong) {
  if (Instance)
    Instance->StartRoutine(ScaleRoutine(Ref<SceneObject>(&target), duration, from, to, pingpong));
}

Routine MyUtils::ScaleRoutine(Ref<SceneObject> target, float duration, float from, float to,
                              bool pingpong) {
  target->GetTransform().SetLocalScale(from);
  // The second pair is the way back, reached only with `pingpong`; each leg takes the full
  // `duration`.
  for (const auto& [a, b] : {std::pair{from, to}, std::pair{to, from}}) {
    const double start = Time::Real();
    while (true) {
      co_await EndOfFrame();
      if (!target) co_return;
      const double share = duration > 0 ? (Time::Real() - start) / duration : 1.0;
      if (share >= 1) break;
      target->GetTransform().SetLocalScale(a + (b - a) * static_cast<float>(share));
    }
    // The loop breaks before drawing a share of 1 or more, so the exact end value is set here.
    target->GetTransform().SetLocalScale(b);
    if (!pingpong) co_return;
  }
}

void MyUtils::SlowMotion(float scale, float duration) {
  if (Instance) Instance->StartRoutine(SlowRoutine(scale, duration));
}

Routine MyUtils::SlowRoutine(float scale, float duration) {
  Time::SetScale(scale);
  // Waiting in real seconds keeps the slowed scale from stretching the wait.
  co_await RealSeconds(duration);
  Time::SetScale(1);
}

void MyUtils::SmoothSlowMotion(float /*d1*/, float scale, float d2, float d3) {
  if (Instance) Instance->StartRoutine(SmoothSlowRoutine(scale, d2, d3));
}

Routine MyUtils::SmoothSlowRoutine(float scale, float d2, float d3) {
  Time::SetScale(scale);
  co_await RealSeconds(d2);
  const double start = Time::Real();
  while (Time::Scale() < 1) {
    co_await EndOfFrame();
    const double share = d3 > 0 ? (Time::Real() - start) / d3 : 1.0;
    // From a scale of 0.2 with `d3` of 2, one second gives 0.2 + 0.8 * 0.5 = 0.6. The cap at 1
    // stops an overshoot and ends the loop.
    Time::SetScale(std::min(1.0f, scale + (1 - scale) * static_cast<float>(share)));
  }
}

}  // namespace lumo
