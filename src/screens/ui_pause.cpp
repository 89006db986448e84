/*
 * Passes the player's choice on the pause screen to the game and closes the screen. Resume acts at
 * once, while restart and home hand their action to the interstitial call as a callback.
 */
#include "screens/ui_pause.h"

#include "analytics/game_tracking_global.h"
#include "analytics/game_tracking_manager.h"
#include "gameplay/gameplay.h"
#include "gameplay/level_manager.h"

namespace lumo {

bool UIPause::Show(const GUIParams& params) {
  GameTrackingGlobalVariables::location = "PauseGame";
  return GUIBase::Show(params);
}

void UIPause::Hide(const GUIParams& params) {
  GameTrackingGlobalVariables::location = "Gameplay";
  GUIBase::Hide(params);
}

void UIPause::EditorBinding_Resume() {
  Gameplay::Instance()->OnPauseResult(true);
  Hide();
}

void UIPause::EditorBinding_Restart() {
  GameTrackingManager::Instance()->ftueTracking.PauseRestart();
  // The restart itself sits in the callback, and the screen hides as soon as this call returns,
  // whether or not the callback has run.
  LevelManager::Instance()->ShowInterstitial("Restart",
                                             [] { Gameplay::Instance()->RestartGame(); });
  Hide();
}

void UIPause::EditorBinding_Home() {
  GameTrackingManager::Instance()->ftueTracking.PauseHome();
  LevelManager::Instance()->ShowInterstitial("Home",
                                             [] { Gameplay::Instance()->OnPauseResult(false); });
  Hide();
}

}  // namespace lumo
