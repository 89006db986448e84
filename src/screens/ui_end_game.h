// The results screen: a win, a loss with its revive offer, or the two sides of a battle.
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "app/gui/gui_base.h"
#include "engine/animation/tween.h"
#include "gameplay/play_enums.h"

namespace lumo {

namespace ui {
class Image;
class Slider;
class Text;
}  // namespace ui

class Animator;
class ParticleSystem;
class TR_BranchingActivator;
class TR_Stars;
class tr_StateVisualToggle;
struct CurrentLevelDetail;

class UIEndGame : public GUIBase {
 public:
  struct UIConfig {
    std::shared_ptr<const CurrentLevelDetail> currentLevelDetail;
    bool winStatus = false;
    /// The share of the song played; slightly above 1 on a win.
    float levelProgress = 0;
    int playerScore = 0, enemyScore = 0;
  };
  enum class UIState { Lose, Win, Result };

  /// Keyed by UIState, and by PlayMode.
  Ref<TR_BranchingActivator> m_uiStateBranches, m_playModeBranches;
  Ref<ui::Text> m_resultScoreText, m_loseScoreText, m_coinEarnedText, m_levelProgressText,
      m_songNameText, m_reviveBtnText;
  Ref<SceneObject> m_homeBtn, m_noThanksBtnRevive, m_noThanksBtnResult, m_pvpHomeButton,
      m_claimX5Button;
  Ref<tr_StateVisualToggle> reviveToggle, m_pvpTitleToggle;
  Ref<Animator> loseBFAnim, loseGradientEffect;
  /// The player's character on a loss and on the results after it: the worn skin's worried face.
  /// On a win and in a battle the skin preview shows the worn skin instead.
  std::vector<Ref<ui::Image>> m_worriedFaces;
  Ref<ParticleSystem> m_winParticle;
  Ref<SceneObject> resultScore, loseScore;
  Ref<ui::Slider> resultSlider, loseSlider;
  Ref<TR_Stars> resultStars, loseStars;

  /// One side's column of the battle layout.
  struct BattleTexts {
    /// By ScoreTier value.
    std::array<Ref<ui::Text>, 4> percentages;
    Ref<ui::Text> moneyEarned, score, name;
  };
  BattleTexts m_playerTexts, m_enemyTexts;

  int m_countDownTime = 3;
  float m_timeDelayNoThanksBtn = 0;

  bool Show(const GUIParams& params) override;
  void Hide(const GUIParams& params = {}) override;
  /// A result that can no longer change is paid when the application pauses or quits, so that a
  /// player who leaves the game here keeps it; leaving the screen then pays nothing more.
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;

  void EditorBinding_Revive();
  void EditorBinding_NoThanksRevive();
  void EditorBinding_NoThanksResult();
  void EditorBinding_Home();
  void EditorBinding_AdsClaimButton();
  void EditorBinding_PvPContinue();

 private:
  void SetGeneralValues();
  void SetState(UIState state);
  void TrackFunnel() const;
  void TrackLevelReach() const;
  std::string SongName() const;
  void ShowNormalLayout();
  void ShowLoss();
  void ShowResult();
  void ShowBattleLayout();
  void PreviewWornSkin();
  void RunScoreSlider(SceneObject& scoreObject, Ref<ui::Slider> slider, Ref<TR_Stars> stars);
  Routine ReviveCountdown();
  Routine GrowIn(Ref<SceneObject> button);
  Routine PlayEndGameSound();
  /// Plays the click. False if the screen is already on its way out, and takes no more presses.
  bool Press();
  void CountUpFiveFold();
  /// Stores the stars once, and adds whatever of the coins has not been added yet.
  void Pay();
  void PayWhileShown();
  void PayAndGoHome();
  void BackToHome();

  UIConfig m_uiConfig;
  int64_t m_playerMoneyEarned = 0, m_enemyMoneyEarned = 0;
  Tween m_scoreTween;
  bool m_leaving = false, m_wentHome = false;
  /// Shown, and with a result that no revive can take back.
  bool m_shown = false, m_final = false;
  bool m_starsStored = false;
  int64_t m_paidCoins = 0;
};

}  // namespace lumo
