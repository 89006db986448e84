/*
 * Looks at two things in each late frame, whether fever is on and which bar the song is in, and
 * acts on the strips when one of them changes. A change of fever starts a fade and a new bar
 * starts a blink.
 */
#include "scene/stage/stage_light_show.h"

#include <cmath>

#include "gameplay/gameplay.h"
#include "gameplay/level_manager.h"
#include "gameplay/player.h"
#include "gameplay/stage/led_light.h"
#include "gameplay/tr_character_controller.h"
#include "gameplay/tr_effect_controller.h"

namespace lumo::stage {

void StageLightShow::OnStart() {
  for (const Ref<LedLight>& strip : strips) {
    if (strip) strip->SetAllToZeroAlpha();
  }
}

void StageLightShow::OnLateFrame() {
  const Ref<TR_EffectController> effects = TR_EffectController::Instance();
  const bool fever = effects && effects->IsInFeverMode();
  if (fever != m_fever) {
    m_fever = fever;
    for (const Ref<LedLight>& strip : strips) {
      if (!strip) continue;
      if (fever) {
        strip->SetFadeInLight(kFeverFadeIn);
      } else {
        strip->SetFadeOutLight(kFeverFadeOut);
      }
    }
  }

  const Ref<Gameplay> play = Gameplay::Instance();
  if (fever || !play || !play->player || !play->player->IsStarted()) {
    // Forgetting the bar makes the next one seen count as the first, which is noted without a
    // blink. So the end of a fever does not cut its own fade-out short in mid-bar.
    m_bar = -1;
    return;
  }
  const double bpm = LevelManager::Instance()->AnimationSpeed() * TR_CharacterController::kBaseBpm;
  // At 120 beats a minute, 5 s is 10 beats, or 2.5 bars, which is bar 2.
  const auto bar =
      static_cast<long>(std::floor(play->player->playerTime * bpm / 60 / kBeatsPerBar));
  if (bar == m_bar) return;
  const bool first = m_bar < 0;
  m_bar = bar;
  if (first) return;
  for (const Ref<LedLight>& strip : strips) {
    if (strip) strip->SetLightInstant();
  }
}

}  // namespace lumo::stage
