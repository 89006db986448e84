// Small effects for a results screen. Each runs only where a template places and drives it.
#pragma once

#include <vector>

#include "engine/object/component.h"
#include "engine/object/template.h"

namespace lumo {

class Animator;

/// Holds the makings of a coin burst, and plays none.
class CoinExplore : public Component {
 public:
  Ref<SceneObject> target;
  Template coinTemplate;
  std::vector<Ref<SceneObject>> coins;
  int totalCoin = 0;

  void CreateCoins() {}
  void Play() {}
};

class StarGroup : public Component {
 public:
  std::vector<Ref<SceneObject>> listStarActive;
  std::vector<Ref<CoinExplore>> coinExplore;

  void SetupStarActive(int starNum);
  /// Spins the stars in, one after another.
  Routine SetupStarActiveWithAnim(int starNum);
  Routine PlayAnimCoinExplore(int starNum);
};

/// Five coins that scatter from one object and fly to another.
class EarningCoinEffect : public Component {
 public:
  Template coinTemplate;
  Ref<SceneObject> startingUnit, coinEffectHolder, targetUnit;

  void Show();
};

class EffectPunch : public Component {
 public:
  /// The length of one punch, in seconds.
  float scaleSpeed = 1;

  void OnStart() override;
};

class UIEndGameAnimController : public Component {
 public:
  Ref<Animator> m_lose;

  void OnLoseWait();
};

}  // namespace lumo
