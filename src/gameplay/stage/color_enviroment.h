// Alternates the stage between a blue and a red scheme every 15 s of play, so that a long song
// changes its mood; the clock stands still outside play.
#pragma once

#include "engine/core/math.h"
#include "engine/object/component.h"

namespace lumo {

class ParticleSystem;
class Player;
class SpriteRenderer;

class ColorEnviroment final : public Component {
 public:
  static constexpr float kPeriod = 15;
  static constexpr float kTurn = 3;
  static constexpr std::string_view kEmission = "_Emission";

  Color colorBlue{0.2f, 0.45f, 1, 1}, colorRed{1, 0.25f, 0.3f, 1};
  bool isBlue = true;
  Ref<Player> player;
  float playerTime = 0;
  /// Take their colour through their material.
  Ref<SpriteRenderer> ActionZone, floorLight;
  Ref<ParticleSystem> rightPS, leftPS, SaberEdgesParticle, SaberTunel, climax;

  void TurnBlue() { Turn(colorBlue); }
  void TurnRed() { Turn(colorRed); }

  void OnStart() override { TurnBlue(); }
  void OnFrame() override;

 private:
  void Turn(Color color);
};

}  // namespace lumo
