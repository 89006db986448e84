/*
 * Runs the offer from opening to the song start. EnablePopup keeps the action and level it is
 * given. Both buttons end in Play, which sets the autoplay flag, runs the kept action and then
 * closes the popup with its cancel sound.
 */
#include "screens/tr_autoplay_popup.h"

#include "app/t_system.h"
#include "audio/sound_manager.h"
#include "engine/object/scene_object.h"
#include "gameplay/level_manager.h"

namespace lumo {

void TR_AutoplayPopup::EnablePopup(bool state, bool isUsingSFX, Action action,
                                   const LevelDataVXLData* level) {
  if (isUsingSFX) {
    if (state)
      SoundManager::Instance()->PlayClickButtonSound();
    else
      SoundManager::Instance()->PlayCancelSound();
  }
  if (level) m_currentLevel = level;
  if (action) m_playSongAction = std::move(action);
  if (state) sig_ResetUI.Emit();
  Object().SetActive(state);
}

void TR_AutoplayPopup::EditorBinding_OnAutoplayButton() {
  SoundManager::Instance()->PlayClickButtonSound();
  LevelManager::Instance()->ShowRewardedVideo([popup = Ref<TR_AutoplayPopup>(this)](bool) {
    // The offer may have been declined while the video played; the song has started then.
    if (!popup || !popup->Object().IsActive()) return;
    LevelManager& levels = *LevelManager::Instance();
    if (popup->m_currentLevel &&
        !TSystem::instance()->lumoUserData->IsPlayedLevel(*popup->m_currentLevel)) {
      // Only a level not yet played moves the counter. If this step makes the offer due, the count
      // starts again from 0, so the next new level is not met by it at once.
      levels.AutoplayIndex += 1;
      if (levels.IsAutoplayReady()) levels.AutoplayIndex = 0;
    }
    popup->Play(true);
  });
}

void TR_AutoplayPopup::EditorBinding_OnNoThanksButton() { Play(false); }

void TR_AutoplayPopup::Play(bool autoplay) {
  // Set before the action runs, so that the song it starts already finds the flag.
  LevelManager::Instance()->enableAutoPlay = autoplay;
  if (m_playSongAction) m_playSongAction();
  EnablePopup(false, true);
}

}  // namespace lumo
