/*
 * Gives each coin its own tween sequence, which switches it on after its delay, scatters it, flies
 * it to the target and destroys it.
 */
#include "screens/widgets/coin_burst.h"

#include "engine/animation/ease.h"
#include "engine/animation/tween.h"
#include "engine/core/random.h"
#include "engine/object/scene_object.h"
#include "engine/object/template.h"

namespace lumo::coin_burst {
namespace {

constexpr float kScatter = 150;
constexpr float kScatterTime = 0.5f;
constexpr float kFlightTime = 1;
constexpr float kStagger = 0.06f;

}  // namespace

void Fly(SceneObject& from, const SceneObject& to, const Template& coin, int count) {
  if (!coin) return;
  // Read once for the whole burst, so the coins do not follow a target that moves meanwhile.
  const Vec3 target = to.GetTransform().Position();
  for (int each = 0; each < count; ++each) {
    SceneObject& flying = coin.InstantiateInactive(&from);
    const Vec3 start = flying.GetTransform().LocalPosition();
    const Vec3 scatter(Random::Range(-kScatter, kScatter), Random::Range(-kScatter, kScatter),
                       start.z);
    // The callbacks run later, when the coin may be gone, so they hold a reference they can test.
    Ref<SceneObject> self = flying;
    Sequence(flying)
        .AppendInterval(each * kStagger)
        .AppendCallback([self] {
          if (self) self->SetActive(true);
        })
        .Append(tween::LocalMove(flying, scatter, kScatterTime))
        .Append(tween::Move(flying, target, kFlightTime).SetEase(Ease::InSine))
        .AppendCallback([self] {
          if (self) self->Destroy();
        });
  }
}

}  // namespace lumo::coin_burst
