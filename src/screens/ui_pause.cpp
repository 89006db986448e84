#include "screens/ui_pause.h"

#include "gameplay/gameplay.h"
#include "gameplay/level_manager.h"

namespace lumo {

void UIPause::EditorBinding_Resume() {
  Gameplay::Instance()->OnPauseResult(true);
  Hide();
}

void UIPause::EditorBinding_Restart() {
  LevelManager::Instance()->ShowInterstitial("Restart",
                                             [] { Gameplay::Instance()->RestartGame(); });
  Hide();
}

void UIPause::EditorBinding_Home() {
  LevelManager::Instance()->ShowInterstitial("Home",
                                             [] { Gameplay::Instance()->OnPauseResult(false); });
  Hide();
}

}  // namespace lumo
