// The loading screen: it covers start-up, and the three downloads before every song.
#pragma once

#include <optional>
#include <string>

#include "app/gui/gui_base.h"
#include "content/tables/level_table.h"
#include "engine/animation/tween.h"
#include "gameplay/play_enums.h"

namespace lumo {

namespace ui {
class Slider;
class Text;
}  // namespace ui

class TR_BranchingActivator;
class TR_PvPLoading;

enum class LoadingType { StartGame, LoadLevel };
enum class LoadingStep { LoadJson, LoadAudioClip, LoadCharacters, Finish };

class UILoading : public GUIBase {
 public:
  struct UIConfig {
    LoadingType loadingType = LoadingType::StartGame;
    PlayMode levelMode = PlayMode::NormalMode;
    const LevelDataVXLData* levelData = nullptr;
    std::string playerID, enemyID, midID;
  };

  /// The time limit of the chart and of the audio, in seconds.
  static constexpr float TIME_OUT = 30;

  Ref<ui::Text> m_percentageText;
  Ref<ui::Slider> slider;
  /// Keyed by PlayMode.
  Ref<TR_BranchingActivator> m_branches;
  /// The opponent search, which holds a battle's start until it has found one.
  Ref<TR_PvPLoading> m_pvpLoading;

  bool Show(const GUIParams& params) override;
  void Hide(const GUIParams& params) override;

  void ShowPopupError(LoadingStep step);
  void SetReadyToStartGameState(bool ready) { m_isReadyToStartGame = ready; }
  LoadingStep CurrentLoadingProgress() const { return m_currentLoadingProgress; }

 private:
  void StartLoading();
  Routine StartGameLoading();
  Routine StartLevelLoading();
  Routine LoadExtraSingers();
  void LoadCharacters();
  void OpenHud();

  void UpdateLoadingValue(int value);
  /// The bar's run from one value to the other is the step's time limit.
  void OnLoadingProgress(int minimumCap, int maximumCap, float duration);
  /// A loader's callback, which does nothing once this showing is over.
  std::function<void(bool)> WhileShown(void (UILoading::*onFinish)(bool));
  void OnLoadJsonFinish(bool loaded);
  void OnLoadAudioClipFinish(bool loaded) { FinishStep(LoadingStep::LoadAudioClip, loaded); }
  void OnLoadCharactersFinish(bool loaded) { FinishStep(LoadingStep::LoadCharacters, loaded); }
  void FinishStep(LoadingStep step, bool loaded);
  void ButtonOkDialogOnClick();

  UIConfig m_uiConfig;
  /// The level being loaded, taken from the record; empty at start-up.
  const LevelDataVXLData* m_loadingLevel = nullptr;
  bool m_isReadyToStartGame = false;
  LoadingStep m_currentLoadingProgress = LoadingStep::LoadJson;
  Tween currentTween;
  std::string errorMsg;
  /// Lives for one showing.
  std::optional<Tracked> m_showing;
};

}  // namespace lumo
