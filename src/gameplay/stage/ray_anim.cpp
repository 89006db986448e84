/*
 * Drives two decorations that restart themselves. RayAnim chains linear two-second turns, each
 * completion starting the next, and separately counts frames to redraw its renderer's visibility.
 * RandomFlirt chains its flicks the same way, one round setting off the next.
 */
#include "gameplay/stage/ray_anim.h"

#include <cmath>

#include "engine/animation/tween.h"
#include "engine/core/random.h"
#include "engine/object/scene_object.h"
#include "engine/render/mesh_renderer.h"

namespace lumo {
namespace {

/// Degrees in [0, 360).
Vec3 Wrapped(Vec3 degrees) {
  const auto wrap = [](float angle) {
    // fmod keeps the sign of its input, so -30 stays -30 and needs the extra turn to become 330;
    // 725 gives 5 directly.
    const float wrapped = std::fmod(angle, 360.0f);
    return wrapped < 0 ? wrapped + 360 : wrapped;
  };
  return {wrap(degrees.x), wrap(degrees.y), wrap(degrees.z)};
}

}  // namespace

void RayAnim::OnStart() {
  Sweep();
  if (!rd) rd = Object().Get<MeshRenderer>();
}

void RayAnim::Sweep() {
  Vec3 target = GetTransform().LocalEuler();
  target.z = static_cast<float>(Random::Range(-180, 180));
  tween::LocalRotate(Object(), target, kSweep).SetEase(Ease::Linear).OnComplete([this] {
    Sweep();
  });
}

void RayAnim::OnFrame() {
  if (count >= max) {
    count = 0;
    if (rd) rd->SetEnabled(Random::Range(0, 2) == 0);
  } else {
    ++count;
  }
}

void RandomFlirt::OnStart() {
  if (left) leftCurrent = leftTarget = Wrapped(left->GetTransform().LocalEuler());
  if (right) rightCurrent = rightTarget = Wrapped(right->GetTransform().LocalEuler());
  Flick();
}

void RandomFlirt::Flick() {
  // One delay is drawn for both parts, which keeps them in step.
  const auto delay = static_cast<float>(Random::Range(0, 5));
  const auto flick = [delay](SceneObject& part) {
    return tween::LocalRotate(part, Vec3(0), 0.1f).SetDelay(delay).SetLoops(2, LoopType::Yoyo);
  };
  if (right) flick(*right);
  if (left) {
    flick(*left).OnComplete([this] { Flick(); });
  } else {
    // Without a left part no tween reports the end of the round, so a timer stands in: the pause
    // plus two 0.1 s halves, or 3.2 s for a delay of 3.
    After(delay + 0.2f, [this] { Flick(); });
  }
}

}  // namespace lumo
