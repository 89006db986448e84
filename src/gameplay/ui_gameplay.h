// The HUD: the count-in, both sides' scores, the battle bar and the song's countdown.
#pragma once

#include <climits>
#include <memory>
#include <string>
#include <vector>

#include "app/gui/gui_base.h"
#include "engine/core/math.h"
#include "gameplay/play_enums.h"

namespace lumo {

namespace ui {
class Button;
class Slider;
class Text;
}  // namespace ui

class ClipPlayer;
class TR_BranchingActivator;
class TR_GameplaySkinContentController;
struct CurrentLevelDetail;

class UIGameplay : public GUIBase {
 public:
  struct UIConfig {
    std::shared_ptr<const CurrentLevelDetail> currentLevelDetail;
    PlayMode levelMode = PlayMode::NormalMode;
    std::string playerID, enemyID;
  };

  Ref<ui::Button> pauseBtn;
  Ref<SceneObject> tutorialTap, m_autoplayPanel;
  Ref<TR_BranchingActivator> m_levelModeBranches;
  Ref<ui::Text> songTimeTxt, scoreTxt, enemyScoreTxt, comboTxt, m_playerNameText, m_enemyNameText;
  /// The titles of the count-in's last three beats, and of the tiers by their value.
  std::vector<Ref<SceneObject>> startTitleImages, comboTitleImages;
  Ref<ui::Slider> battleProcess;
  Ref<SceneObject> m_playerIconHolder, m_enemyIconHolder;
  Color m_playerNameColor, m_enemyNameColor, m_nameDefaultColor;
  /// The skin panel, and its button, offered during the count-in.
  Ref<TR_GameplaySkinContentController> m_skinController;
  Ref<ui::Button> m_buySkinButton;
  Ref<ClipPlayer> m_bfSkinAnimation;

  /// Whole seconds left.
  int currentSongTime = INT_MAX;

  bool Show(const GUIParams& params) override;
  void Hide(const GUIParams& params) override;

  /// Puts everything back, and begins a new count-in.
  void ResetUI();
  /// The level's own background, characters and icons, in place of those its chart changed to.
  void PutBackLevelStage();
  void SetSongTimeText();
  /// The win. Only the first call of a song does anything.
  void DisplayUIEndGame();
  void InitPlayerIcon(const std::string& id) { InitIcon(id, *m_playerIconHolder, m_playerIcon); }
  void InitEnemyIcon(const std::string& id) { InitIcon(id, *m_enemyIconHolder, m_enemyIcon); }
  void UpdateScore(ScoreTier tier, bool isHeadOfLongNote);
  void UpdateEnemyScore(ScoreTier tier, bool isHeadOfLongNote);
  void SetPauseBtn(bool interactable);
  float GetProgress() const { return (totalSongTime - currentSongTime) / totalSongTime; }

  int PlayerScore() const { return m_playerScore; }
  int EnemyScore() const { return m_enemyScore; }
  int PlayerCombo() const { return m_playerCombo; }

  void EditorBinding_PauseGame();
  void EditorBinding_StartCountDownSong();
  /// Puts the worn skin back on the stage if another was only tried on, and goes on counting in.
  void EditorBinding_CloseBuySkinPanel();

 private:
  static int GetScoreByScoreTier(ScoreTier tier);
  /// Counts a hit or a miss into a combo, and gives its points.
  static int Award(ScoreTier tier, int& combo);
  static void InitIcon(const std::string& id, SceneObject& holder, Ref<SceneObject>& icon);
  void ShowNames(bool battle);
  bool SkinOfferAllowed() const;
  /// Animated as the count-in begins and ends; at once otherwise.
  void ShowSkinOffer(bool shown, bool animated = false);
  Routine CountIn();
  void UpdateIcons();
  void DisplayStatus(ScoreTier tier);
  void DisplayScore(int score, int combo);
  void ShowResults(bool won);

  UIConfig m_uiConfig;
  Ref<SceneObject> m_playerIcon, m_enemyIcon;
  float totalSongTime = -1;
  bool m_isPlaying = false;
  int m_playerScore = 0, m_enemyScore = 0, m_playerCombo = 0, m_enemyCombo = 0;
  RoutineHandle fadeRoutine, m_countIn;
};

}  // namespace lumo
