/*
 * Shows the outcome of a song, offers a revive or a five-fold claim, and pays the coins and stars.
 * Show takes the UIConfig and picks the battle or normal layout; a loss with a revive left stays
 * open until the player decides, while other results are final at once. The ways home meet in
 * PayAndGoHome, and a revive only hides the screen. m_leaving blocks presses, m_final allows
 * payment on a pause, and m_wentHome and m_paidCoins keep coins from being paid twice.
 */
#include "screens/ui_end_game.h"

#include <fmt/format.h>

#include "analytics/game_tracking_global.h"
#include "analytics/game_tracking_manager.h"
#include "app/gui/gui_manager.h"
#include "app/gui/gui_name.h"
#include "app/t_system.h"
#include "audio/sound_manager.h"
#include "content/config_manager.h"
#include "content/tables/song_table.h"
#include "engine/animation/animator.h"
#include "engine/animation/clip_player.h"
#include "engine/render/particle_system.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "gameplay/game_play_constant.h"
#include "gameplay/gameplay.h"
#include "gameplay/level_manager.h"
#include "gameplay/tr_pvp_manager.h"
#include "gameplay/tr_skin_manager.h"
#include "screens/tr_stars.h"
#include "screens/widgets/tr_branching_activator.h"
#include "screens/widgets/tr_state_visual_toggle.h"
#include "screens/widgets/worn_face.h"

namespace lumo {
namespace {

constexpr float kSliderTime = 3, kCountUpTime = 1, kGrowTime = 0.5f, kJingleDelay = 0.8f;

LumoUserData& Record() { return *TSystem::instance()->lumoUserData; }

std::array<float, 3> StarRatios() {
  const GamePlayConstant& constants = *GamePlayConstant::Instance();
  return {constants.ONE_STAR, constants.TWO_STAR, constants.THREE_STAR};
}

/// Twice the level's amount, by the share played. An amount that no balance could hold gives 0.
int64_t Prize(float progress, int64_t amount) {
  // Truncated before doubling: 0.5 of 75 is 37.5, which gives 74. The bound comes before the cast
  // because a float too large for int64_t has no defined conversion; NaN fails it too and gives 0.
  // It also leaves room for the five-fold claim, which stays below about 1e18.
  const float share = progress * static_cast<float>(amount);
  return std::abs(share) < 1e17f ? 2 * static_cast<int64_t>(share) : 0;
}

std::string Gain(int64_t coins) { return fmt::format("+{0}", coins); }

void ShowSide(const UIEndGame::BattleTexts& texts, NoteType side, int64_t coins, int score,
              const std::string& name) {
  // A tier's value is its index in percentages, so these four have to be 0 to 3.
  for (const ScoreTier tier : {ScoreTier::SICK, ScoreTier::GOOD, ScoreTier::BAD, ScoreTier::SHIT}) {
    texts.percentages[static_cast<int>(tier)]->SetText(
        TR_PvPManager::Instance()->GetNoteCountPercentage(side, tier));
  }
  texts.moneyEarned->SetText(Gain(coins));
  texts.score->SetText(std::to_string(score));
  texts.name->SetText(name);
}

}  // namespace

bool UIEndGame::Show(const GUIParams& params) {
  GameTrackingGlobalVariables::location = "EndGame";
  // Cleared before SetGeneralValues, whose layouts may already set m_final for this result.
  m_leaving = m_wentHome = m_final = m_starsStored = false;
  m_shown = true;
  m_paidCoins = 0;
  for (const Ref<SceneObject>& button :
       {m_homeBtn, m_noThanksBtnRevive, m_noThanksBtnResult, m_pvpHomeButton}) {
    // A grow tween left from the last showing would bring the button back early. The zero scale
    // must also come before SetGeneralValues, which can start GrowIn.
    Tween::KillAll(button);
    button->GetTransform().SetLocalScale(0);
  }
  if (const auto* config = params.Find<UIConfig>()) {
    m_uiConfig = *config;
    SetGeneralValues();
  }
  StartRoutine(PlayEndGameSound());
  TrackFunnel();
  if (m_uiConfig.winStatus && !Record().isFirstTimePlay)
    LevelManager::Instance()->ShowInterstitial("Win");
  return GUIBase::Show(params);
}

void UIEndGame::Hide(const GUIParams& params) {
  m_leaving = true;
  m_shown = false;
  StopAllRoutines();  // The results' music must not start over a revived song.
  GUIBase::Hide(params);
}

void UIEndGame::SetGeneralValues() {
  const int64_t amount = LevelManager::Instance()->currentMoneyEarned;
  // Only the winning side earns: the player by the share played, the opponent for the whole level.
  m_playerMoneyEarned = m_uiConfig.winStatus ? Prize(m_uiConfig.levelProgress, amount) : 0;
  m_enemyMoneyEarned = m_uiConfig.winStatus ? 0 : Prize(1, amount);

  const PlayMode mode = m_uiConfig.currentLevelDetail->playMode;
  m_playModeBranches->SetActive(static_cast<int>(mode), true);
  if (mode == PlayMode::PvPMode) ShowBattleLayout();
  if (mode == PlayMode::NormalMode) ShowNormalLayout();
}

void UIEndGame::TrackFunnel() const {
  FTUETracking& funnel = GameTrackingManager::Instance()->ftueTracking;
  if (!m_uiConfig.winStatus) return funnel.LoseInGame();
  const LevelDataVXLData* level =
      m_uiConfig.currentLevelDetail ? m_uiConfig.currentLevelDetail->levelData : nullptr;
  const bool tutorial =
      level && level->LevelDataID ==
                   ConfigManager::Require<LevelDataVXLCollection>().GetTutorialLevel().LevelDataID;
  if (tutorial && Record().isFirstTimePlay) return funnel.LogTutorialEnd();
  funnel.LogSongEnd(LevelManager::Instance()->currentTabID);
}

std::string UIEndGame::SongName() const {
  const LevelDataVXLData* level = m_uiConfig.currentLevelDetail->levelData;
  if (!level) return {};
  return ConfigManager::Require<SongDataVXLCollection>().GetSongNameByLevelDataID(
      level->SongDataID);
}

void UIEndGame::TrackLevelReach() const {
  GameTrackingManager::Instance()->productTracking.TrackLevelReach(Record().totalLevelsPlayed);
}

void UIEndGame::SetState(UIState state) {
  m_uiStateBranches->SetActive(static_cast<int>(state), true);
}

void UIEndGame::ShowNormalLayout() {
  m_loseScoreText->SetText(std::to_string(m_uiConfig.playerScore));
  m_resultScoreText->SetText(std::to_string(m_uiConfig.playerScore));
  m_claimX5Button->SetActive(m_uiConfig.winStatus);
  // On a loss the stage camera stays on, as a revive goes back to the song.
  if (m_uiConfig.winStatus) PreviewWornSkin();
  for (const Ref<ui::Image>& face : m_worriedFaces)
    worn_face::Show(*face, worn_face::Mood::Worried);
  ProductTracking& product = GameTrackingManager::Instance()->productTracking;
  const std::string playTime = Gameplay::Instance()->GetPlayTime();
  m_uiConfig.winStatus ? product.TrackGameWin(SongName(), playTime)
                       : product.TrackGameLose(SongName(), playTime);
  SetState(m_uiConfig.winStatus ? UIState::Win : UIState::Lose);
  m_uiConfig.winStatus ? ShowResult() : ShowLoss();
}

void UIEndGame::ShowLoss() {
  RunScoreSlider(*loseScore, loseSlider, loseStars);
  // A reference, so the increment at the end is kept in Gameplay and still counts at the next
  // loss.
  int& reviveCount = Gameplay::Instance()->reviveCount;
  const bool offersRevive = reviveCount <= GamePlayConstant::Instance()->LIMIT_REVIVE_TIME;
  reviveToggle->SetState(offersRevive);
  if (offersRevive) {
    StartRoutine(ReviveCountdown());
  } else {
    // The offers are spent: this loss is the song's result, counted as played, and kept as a win
    // is when the game is left here.
    m_final = true;
    ++Record().totalLevelsPlayed;
    TrackLevelReach();
    reviveCount = 0;
    StartRoutine(GrowIn(m_homeBtn));
  }
  m_levelProgressText->SetText(
      fmt::format("{0}%, more to finish", static_cast<int>((1 - m_uiConfig.levelProgress) * 100)));
  loseGradientEffect->Play("Lose");
  loseBFAnim->Play("Lose");
  ++reviveCount;
}

Routine UIEndGame::ReviveCountdown() {
  // With 3 the button reads Continue (3), (2) and (1) for a second each, and the button to decline
  // starts to appear only afterwards.
  for (int left = m_countDownTime; left > 0; --left) {
    m_reviveBtnText->SetText(fmt::format("Continue ({0})", left));
    co_await Seconds(1);
  }
  m_reviveBtnText->SetText("Continue");
  StartRoutine(GrowIn(m_noThanksBtnRevive));
}

// Takes its Ref by value: the coroutine keeps its own copy across the wait, while a reference
// would depend on the caller's.
Routine UIEndGame::GrowIn(Ref<SceneObject> button) {
  co_await Seconds(m_timeDelayNoThanksBtn);
  tween::Scale(*button, Vec3(1), kGrowTime);
}

void UIEndGame::ShowResult() {
  m_final = true;
  ++Record().totalLevelsPlayed;
  TrackLevelReach();
  animController->Play();
  m_winParticle->Play();
  m_coinEarnedText->SetText(Gain(m_playerMoneyEarned));
  RunScoreSlider(*resultScore, resultSlider, resultStars);
  m_songNameText->SetText(SongName());
  StartRoutine(GrowIn(m_noThanksBtnResult));
}

void UIEndGame::RunScoreSlider(SceneObject& scoreObject, Ref<ui::Slider> slider,
                               Ref<TR_Stars> stars) {
  scoreObject.SetActive(m_uiConfig.playerScore > 0);
  slider->SetRange(0, LevelManager::Instance()->maxScoreLevel);
  slider->SetValue(0);
  stars->ResetStars();
  // Both sliders share this one tween. Without the kill, the loss count could run on after the
  // results start their own.
  m_scoreTween.Kill();
  m_scoreTween = tween::Value(this, 0.0f, static_cast<float>(m_uiConfig.playerScore), kSliderTime,
                              [slider, stars](float value) {
                                slider->SetValue(value);
                                for (int star = 0; const float ratio : StarRatios()) {
                                  // With a maximum of 250 and a ratio of 0.75, 187.5 is cut to
                                  // 187, so a slider at 187 already lights the star.
                                  if (slider->Value() >= std::trunc(slider->MaxValue() * ratio))
                                    stars->SetStar(star);
                                  ++star;
                                }
                              });
}

void UIEndGame::PreviewWornSkin() {
  TR_SkinManager::Instance()->SetBFSkin(Record().currentBFSkinID);
  // The song is over: the stage gives way to the previews, which the portraits show.
  LevelManager::Instance()->ActiveCameraInGame(false);
}

void UIEndGame::ShowBattleLayout() {
  m_final = true;
  PreviewWornSkin();
  m_pvpTitleToggle->SetState(m_uiConfig.winStatus);
  ShowSide(m_playerTexts, NoteType::Player, m_playerMoneyEarned, m_uiConfig.playerScore,
           Record().playerName);
  ShowSide(m_enemyTexts, NoteType::Enemy, m_enemyMoneyEarned, m_uiConfig.enemyScore,
           Record().enemyName);
  StartRoutine(GrowIn(m_pvpHomeButton));
}

Routine UIEndGame::PlayEndGameSound() {
  co_await Seconds(kJingleDelay);
  const Ref<SoundManager> sound = SoundManager::Instance();
  const float length = m_uiConfig.winStatus ? sound->PlayWinSound() : sound->PlayDropMicSound();
  // Waits out the jingle so that the game-over music follows it; a jingle of 2 seconds puts that
  // at 2.8 seconds.
  co_await Seconds(length);
  sound->PlayBGGameOverSound();
}

bool UIEndGame::Press() {
  if (!m_leaving) SoundManager::Instance()->PlayClickButtonSound();
  return !m_leaving;
}

void UIEndGame::EditorBinding_Revive() {
  if (!Press()) return;
  LevelManager::Instance()->ShowRewardedVideo(TiedTo(this, [this](bool) {
    // The ad ends later, and the screen may have been left by another button meanwhile.
    if (m_leaving) return;
    Gameplay::Instance()->OnContinueResult();
    Hide();
  }));
}

void UIEndGame::EditorBinding_NoThanksRevive() {
  if (!Press()) return;
  SetState(UIState::Result);
  ShowResult();
}

void UIEndGame::EditorBinding_NoThanksResult() {
  if (!Press()) return;
  // Set before the ad, so that a second press or a late five-fold reward cannot start another way
  // out. PayWhileShown does not test it, and so still pays if the application pauses during the
  // ad.
  m_leaving = true;
  LevelManager::Instance()->ShowInterstitial("Home", TiedTo(this, [this] { BackToHome(); }));
}

void UIEndGame::EditorBinding_Home() {
  if (Press()) BackToHome();
}

void UIEndGame::EditorBinding_AdsClaimButton() {
  if (!Press()) return;
  GameTrackingManager::Instance()->ftueTracking.WinX5();
  LevelManager::Instance()->ShowRewardedVideo(TiedTo(this, [this](bool) { CountUpFiveFold(); }));
}

void UIEndGame::CountUpFiveFold() {
  // Whichever exit comes first wins: a reward arriving after the player has left is dropped, and a
  // second one cannot multiply the coins again.
  if (std::exchange(m_leaving, true)) return;
  // The full amount is stored before the count-up begins, so a pause halfway already pays all of
  // it. Only the text climbs, from 100 to 500 for instance.
  const int64_t plain = std::exchange(m_playerMoneyEarned, 5 * m_playerMoneyEarned);
  const auto show = [this](int64_t coins) {
    m_coinEarnedText->SetText(Gain(coins));
    m_playerTexts.moneyEarned->SetText(Gain(coins));
  };
  tween::Value(this, plain, m_playerMoneyEarned, kCountUpTime, show).OnComplete([this] {
    BackToHome();
  });
}

void UIEndGame::EditorBinding_PvPContinue() {
  if (!Press()) return;
  PayAndGoHome();
  GUIManager::instance()->ShowGUI(GUIName::GUI_UIPvPHandler);
}

void UIEndGame::Pay() {
  const LevelManager& levels = *LevelManager::Instance();
  // Pay may run on several pauses, and m_starsStored keeps the stars to one write per showing.
  if (!levels.enableUnlockSongs && !std::exchange(m_starsStored, true)) {
    const int level = m_uiConfig.currentLevelDetail->levelData->LevelDataID;
    const float ratio = m_uiConfig.playerScore / levels.maxScoreLevel;
    const int stars =
        std::ranges::count_if(StarRatios(), [=](float needed) { return ratio >= needed; });
    // A worse replay does not lower the stars already held.
    Record().SetLevelStar(level, std::max(stars, Record().GetLevelStar(level)));
  }
  // The five-fold reward may come after the plain amount was paid: only the rest is added then.
  if (m_playerMoneyEarned != m_paidCoins) Record().AddCoin(m_playerMoneyEarned - m_paidCoins);
  // After 100 paid on a pause, a claim of 500 adds 400, and a further call adds nothing.
  m_paidCoins = m_playerMoneyEarned;
}

void UIEndGame::PayWhileShown() {
  // An open revive offer keeps m_final false, so nothing is paid while the song could still go on.
  // Once m_wentHome is set, PayAndGoHome does the paying.
  if (!m_shown || !m_final || m_wentHome) return;
  Pay();
  // Saved at once, since the platform may end a paused application without another call.
  TSystem::instance()->SaveLumoUserData();
}

void UIEndGame::OnApplicationPause(bool paused) {
  if (paused) PayWhileShown();
}

void UIEndGame::OnApplicationQuit() { PayWhileShown(); }

void UIEndGame::PayAndGoHome() {
  m_leaving = true;
  // Later calls in the same showing stop here, so OnHomeButton runs once.
  if (std::exchange(m_wentHome, true)) return;
  Pay();
  Gameplay::Instance()->OnHomeButton();
}

void UIEndGame::BackToHome() {
  PayAndGoHome();
  Hide();
}

}  // namespace lumo
