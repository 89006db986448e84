/*
 * Drives star, coin and punch effects, mostly by building tween sequences on scene objects. The
 * two star routines wait inside themselves, so their caller gets control back before they end. The
 * coin flight and the punch are set going once and then run on by themselves.
 */
#include "screens/result_decorations.h"

#include "engine/animation/animator.h"
#include "engine/animation/tween.h"
#include "engine/core/random.h"
#include "engine/object/scene_object.h"

namespace lumo {

void StarGroup::SetupStarActive(int starNum) {
  for (int i = 0; i < std::ssize(listStarActive); ++i) listStarActive[i]->SetActive(i < starNum);
}

Routine StarGroup::SetupStarActiveWithAnim(int starNum) {
  SetupStarActive(0);
  // The waits are shorter than the tweens, so the stars overlap: the first appears after 0.2 s and
  // turns until 0.8 s, the second appears at 0.4 s.
  for (int i = 0; i < starNum && i < std::ssize(listStarActive); ++i) {
    const Ref<SceneObject> star = listStarActive[i];
    star->GetTransform().SetLocalScale(0.4f);
    star->GetTransform().SetLocalEuler({0, 0, 150});
    co_await Seconds(0.2f);
    star->SetActive(true);
    Sequence(star)
        .Append(tween::Scale(*star, Vec3(1), 0.6f).SetEase(Ease::OutCubic))
        .Join(tween::LocalRotate(*star, Vec3(0), 0.6f).SetEase(Ease::OutCubic));
  }
}

Routine StarGroup::PlayAnimCoinExplore(int starNum) {
  co_await Seconds(0);
  // The shortest of the three wins: starNum 3 with three stars and two bursts gives 2. A negative
  // starNum plays none.
  const auto count =
      std::min<std::ptrdiff_t>({starNum, std::ssize(listStarActive), std::ssize(coinExplore)});
  for (int i = 0; i < count; ++i) coinExplore[i]->Play();
}

void EarningCoinEffect::Show() {
  const Vec3 start = startingUnit->GetTransform().Position();
  for (int i = 0; i < 5; ++i) {
    const Ref<SceneObject> coin = coinTemplate.Instantiate(&*coinEffectHolder);
    Transform& transform = coin->GetTransform();
    transform.SetPosition(start);
    transform.SetRotation(FromEuler(Vec3(0)));
    transform.SetLocalScale(transform.LocalScale() * 0.8f);
    const Vec3 scatter{Random::Range(-0.5f, 0.5f), Random::Range(-0.5f, 0.5f), 0};
    // A coin scatters for 0.5 s, flies for 1 s and then destroys itself, so finished coins do not
    // pile up in the holder.
    Sequence(coin)
        .Append(tween::Move(*coin, start + scatter, 0.5f))
        .Append(tween::Move(*coin, targetUnit->GetTransform().Position(), 1).SetEase(Ease::InCubic))
        .OnComplete([coin] { coin->Destroy(); });
  }
}

void EffectPunch::OnStart() {
  Sequence(this)
      .Append(tween::PunchScale(Object(), Vec3(0.3f), scaleSpeed, 5, 1))
      .SetLoops(Tween::kForever, LoopType::Yoyo)
      .SetDelay(1);
}

void UIEndGameAnimController::OnLoseWait() { m_lose->SetInteger("State", 1); }

}  // namespace lumo
