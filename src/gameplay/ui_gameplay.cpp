/*
 * Runs the play screen from its opening to the results. Show connects the score signals, takes the
 * song's config and resets the screen; the count-in then starts at once, or on the first play
 * waits for the tutorial prompt, and ends by starting the level. From there judgements arrive
 * through UpdateScore and UpdateEnemyScore, which work out points and combos and refresh the
 * texts. The player's judgements can also move battleProcess, and a full bar ends the song as
 * lost, while DisplayUIEndGame reports it as won.
 */
#include "gameplay/ui_gameplay.h"

#include <fmt/format.h>

#include "analytics/game_tracking_global.h"
#include "app/gui/gui_manager.h"
#include "app/gui/gui_name.h"
#include "app/t_system.h"
#include "audio/sound_manager.h"
#include "engine/animation/clip_player.h"
#include "engine/ui/button.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "gameplay/game_play_constant.h"
#include "gameplay/gameplay.h"
#include "gameplay/icon_character_controller.h"
#include "gameplay/level_manager.h"
#include "gameplay/player.h"
#include "gameplay/tr_skin_manager.h"
#include "screens/skins/tr_gameplay_skin_content_controller.h"
#include "screens/ui_end_game.h"
#include "screens/widgets/tr_branching_activator.h"
#include "screens/widgets/tr_state_visual_toggle.h"

namespace lumo {
namespace {

constexpr int kCountInBeats = 4;
constexpr float kTitleTime = 0.5f, kComboTime = 1;

const LumoUserData& Record() { return *TSystem::instance()->lumoUserData; }

/// Shows the title at `index`, if there is one, from the start of its animation, and no other.
void ShowOnly(const std::vector<Ref<SceneObject>>& titles, int index = -1) {
  // Switching every title off first, even the one about to be shown, is what starts its animation
  // over.
  for (const Ref<SceneObject>& title : titles) title->SetActive(false);
  if (index >= 0 && index < std::ssize(titles)) titles[index]->SetActive(true);
}

}  // namespace

bool UIGameplay::Show(const GUIParams& params) {
  GameTrackingGlobalVariables::location = "Gameplay";
  Gameplay& gameplay = *Gameplay::Instance();
  gameplay.sig_onPlayerScoreUpdated.Connect(this, &UIGameplay::UpdateScore);
  gameplay.sig_onEnemyScoreUpdated.Connect(this, &UIGameplay::UpdateEnemyScore);
  gameplay.reviveCount = 0;
  SoundManager::Instance()->PauseSound(SoundManager::kMusicChannel);

  // Without a config, the previous song's m_uiConfig stays in use.
  if (const auto* config = params.Find<UIConfig>()) {
    m_uiConfig = *config;
    m_levelModeBranches->SetActive(static_cast<int>(config->currentLevelDetail->levelMode), true);
    ShowNames(config->currentLevelDetail->playMode == PlayMode::PvPMode);
    InitPlayerIcon(config->playerID);
    InitEnemyIcon(config->enemyID);
    TR_SkinManager::Instance()->SetEnemy(config->enemyID);
  }
  // Comes after the config is taken, since ResetUI may start the count-in, which reads it.
  ResetUI();
  return GUIBase::Show(params);
}

void UIGameplay::Hide(const GUIParams& params) {
  // Undoes the connections that Show makes, so that a hidden screen hears no scores.
  Gameplay::Instance()->sig_onPlayerScoreUpdated.Disconnect(this);
  Gameplay::Instance()->sig_onEnemyScoreUpdated.Disconnect(this);
  m_playerIconHolder->DestroyChildren();
  m_enemyIconHolder->DestroyChildren();
  GUIBase::Hide(params);
}

void UIGameplay::ShowNames(bool battle) {
  m_playerNameText->SetText(battle ? Record().playerName : "Score");
  m_playerNameText->color = battle ? m_playerNameColor : m_nameDefaultColor;
  m_enemyNameText->SetText(battle ? Record().enemyName : "Score");
  m_enemyNameText->color = battle ? m_enemyNameColor : m_nameDefaultColor;
}

void UIGameplay::InitIcon(const std::string& id, SceneObject& holder, Ref<SceneObject>& icon) {
  holder.SetActive(!id.empty());
  if (id.empty()) return;
  holder.DestroyChildren();
  const Template look = LevelManager::Instance()->LoadCharacterIcon(id);
  if (!look) return;
  icon = look.Instantiate(&holder);
  icon->Get<IconCharacterController>()->InitAnimation();
}

void UIGameplay::ResetUI() {
  const LevelManager& levels = *LevelManager::Instance();
  // A count-in left from an earlier run would go on to start the level.
  m_countIn.Stop();
  if (m_skinController) m_skinController->m_BuySkinPanel->SetActive(false);
  ShowSkinOffer(false);
  comboTxt->SetText("");
  SetPauseBtn(false);
  m_playerScore = m_enemyScore = m_playerCombo = m_enemyCombo = 0;
  scoreTxt->SetText("0");
  enemyScoreTxt->SetText("0");
  ShowOnly(comboTitleImages);
  ShowOnly(startTitleImages);

  const int barLength = GamePlayConstant::Instance()->PROGRESSION_BAR;
  battleProcess->SetRange(0, barLength);
  // The bar starts in the middle: with a length of 20 it stands at 10, and ten misses in a row
  // fill it.
  battleProcess->SetValue(barLength / 2);
  UpdateIcons();
  totalSongTime = levels.currentSongtime;
  currentSongTime = static_cast<int>(totalSongTime);
  SetSongTimeText();
  m_autoplayPanel->SetActive(levels.enableAutoPlay);

  tutorialTap->SetActive(true);
  // On the first play the prompt stays up until EditorBinding_StartCountDownSong is called from
  // elsewhere.
  if (!Record().isFirstTimePlay) EditorBinding_StartCountDownSong();
}

void UIGameplay::PutBackLevelStage() {
  const CurrentLevelDetail* detail = m_uiConfig.currentLevelDetail.get();
  if (!detail || !detail->levelData) return;
  const LevelDataVXLData& level = *detail->levelData;
  LevelManager& levels = *LevelManager::Instance();
  levels.SetBackground(level.BackgroundId);
  // The cast the song began with; a default player is the skin worn now, which the skin panel
  // may have changed during the count-in.
  const std::string player =
      level.PlayerId == LevelManager::kDefaultPlayerID
          ? LevelManager::WornCharacterId(CharacterType::Player, level.PlayerId)
          : m_uiConfig.playerID;
  levels.LoadAllCharacters(
      player, m_uiConfig.enemyID,
      LevelManager::WornCharacterId(CharacterType::MiddleCharacter, level.MidId), [](bool) {});
  InitPlayerIcon(player);
  InitEnemyIcon(m_uiConfig.enemyID);
}

bool UIGameplay::SkinOfferAllowed() const {
  const CurrentLevelDetail* level = m_uiConfig.currentLevelDetail.get();
  return m_skinController && level && level->levelData && level->levelData->PlayerId == "BF" &&
         !Record().isFirstTimePlay && m_uiConfig.levelMode != PlayMode::PvPMode;
}

void UIGameplay::ShowSkinOffer(bool shown, bool animated) {
  if (!m_buySkinButton) return;
  // On hiding, presses stop at once, while the object stays active so that the hiding clip can be
  // seen.
  m_buySkinButton->SetInteractable(shown);
  if (shown) m_buySkinButton->Object().SetActive(true);
  if (animated && m_bfSkinAnimation) {
    m_bfSkinAnimation->Play(shown ? "BtnBuySkinAnimationShow" : "BtnBuySkinAnimationHide");
  } else {
    // A clip still running could go on changing the button after it is set.
    if (m_bfSkinAnimation) m_bfSkinAnimation->Stop();
    m_buySkinButton->Object().SetActive(shown);
  }
}

void UIGameplay::EditorBinding_CloseBuySkinPanel() {
  SoundManager::Instance()->PlayCancelSound();
  const std::string& worn = Record().currentBFSkinID;
  // The character and the icon are loaded again only if the saved skin differs from the one that
  // the panel reports.
  if (worn != m_skinController->CurrentUsedSkinID()) {
    LevelManager::Instance()->LoadCharacter(CharacterType::Player, worn, [](bool) {});
    InitPlayerIcon(worn);
  }
  Gameplay::Instance()->ResumeGameFromInterupt();
  m_skinController->m_BuySkinPanel->SetActive(false);
}

void UIGameplay::EditorBinding_StartCountDownSong() {
  tutorialTap->SetActive(false);
  if (SkinOfferAllowed()) ShowSkinOffer(true, true);
  // A second call must not leave two count-ins running, as each would start the level.
  m_countIn.Stop();
  m_countIn = StartRoutine(CountIn());
}

Routine UIGameplay::CountIn() {
  for (int beat = 0; beat < kCountInBeats; ++beat) {
    // A beat holds back while the player is paused, so the count goes on from where it stood.
    co_await WaitUntil([] {
      return Gameplay::Instance()->player->GetPlayerState() != Player::PlayerState::Paused;
    });
    SoundManager::Instance()->PlayIntroSound(beat);
    // Beat 0 asks for index -1 and shows no title; beats 1 to 3 show titles 0 to 2.
    ShowOnly(startTitleImages, beat - 1);
    if (beat == kCountInBeats - 1 && SkinOfferAllowed()) ShowSkinOffer(false, true);
    co_await Seconds(1);
  }
  SetPauseBtn(m_uiConfig.levelMode != PlayMode::PvPMode);
  ShowOnly(startTitleImages);
  m_isPlaying = true;
  LevelManager::Instance()->StartLevel();
}

void UIGameplay::SetPauseBtn(bool interactable) { pauseBtn->SetInteractable(interactable); }

void UIGameplay::SetSongTimeText() {
  // 125 seconds read 02:05.
  songTimeTxt->SetText(fmt::format("{:02}:{:02}", currentSongTime / 60, currentSongTime % 60));
}

int UIGameplay::GetScoreByScoreTier(ScoreTier tier) {
  const GamePlayConstant& constants = *GamePlayConstant::Instance();
  if (tier == ScoreTier::SICK) return constants.SICK_HIT;
  if (tier == ScoreTier::GOOD) return constants.GOOD_HIT;
  return tier == ScoreTier::BAD ? constants.BAD_HIT : constants.SHIT_HIT;
}

int UIGameplay::Award(ScoreTier tier, int& combo) {
  // A miss ends the combo and returns that same 0 as its points.
  if (tier == ScoreTier::SHIT) return combo = 0;
  const int points = GetScoreByScoreTier(tier);
  // The combo counts this hit before the bonus is chosen: hits 1 to 10 earn the plain points, 11
  // to 50 one and a half times as much, and later ones double. An eleventh hit worth 25 gives 37.
  if (++combo <= 10) return points;
  return combo <= 50 ? static_cast<int>(points * 1.5f) : points * 2;
}

void UIGameplay::UpdateScore(ScoreTier tier, bool isHeadOfLongNote) {
  const bool missed = tier == ScoreTier::SHIT;
  // A miss moves the bar one step towards a loss and a hold's head that was hit moves it one step
  // back; other hits leave it alone.
  if (missed || isHeadOfLongNote) {
    battleProcess->SetValue(battleProcess->Value() + (missed ? 1 : -1));
    UpdateIcons();
  }
  m_playerScore += Award(tier, m_playerCombo);
  // Comes after the points are added, so that the results carry the final score. The first play is
  // never ended here.
  if (missed && !Record().isFirstTimePlay && battleProcess->Value() == battleProcess->MaxValue()) {
    Gameplay::Instance()->PauseGame();
    ShowResults(false);
  }
  DisplayStatus(tier);
  DisplayScore(m_playerScore, m_playerCombo);
}

// The opponent's judgements do not move the bar.
void UIGameplay::UpdateEnemyScore(ScoreTier tier, bool) {
  m_enemyScore += Award(tier, m_enemyCombo);
  enemyScoreTxt->SetText(std::to_string(m_enemyScore));
}

void UIGameplay::UpdateIcons() {
  // On a bar of 20, the player's icon gets a false state at 19 and 20, and the enemy's at 0 and 1.
  const float bar = battleProcess->Value();
  if (m_playerIcon)
    m_playerIcon->Get<tr_StateVisualToggle>()->SetState(bar < battleProcess->MaxValue() - 1);
  if (m_enemyIcon)
    m_enemyIcon->Get<tr_StateVisualToggle>()->SetState(bar > battleProcess->MinValue() + 1);
}

void UIGameplay::DisplayStatus(ScoreTier tier) {
  ShowOnly(comboTitleImages, static_cast<int>(tier));
  // The timer of an earlier title would otherwise hide this one too soon.
  fadeRoutine.Stop();
  fadeRoutine = After(kTitleTime, [this] { ShowOnly(comboTitleImages); });
}

void UIGameplay::DisplayScore(int score, int combo) {
  scoreTxt->SetText(std::to_string(score));
  if (combo <= 0) return;
  comboTxt->SetText(fmt::format("Combo: {0}", combo));
  After(kComboTime, [this] { comboTxt->SetText(""); });
}

void UIGameplay::DisplayUIEndGame() {
  // The flag is set when the count-in ends and cleared below, so a repeated call shows no second
  // results.
  if (!m_isPlaying) return;
  ShowResults(true);
  totalSongTime = -1;
  m_isPlaying = false;
}

void UIGameplay::ShowResults(bool won) {
  const UIEndGame::UIConfig config{m_uiConfig.currentLevelDetail, won, GetProgress(), m_playerScore,
                                   m_enemyScore};
  GUIManager::instance()->ShowGUI(GUIName::GUI_UIEndGameHandler, config);
}

void UIGameplay::EditorBinding_PauseGame() {
  SoundManager::Instance()->PlayCancelSound();
  Gameplay::Instance()->PauseGame();
  GUIManager::instance()->ShowGUI(GUIName::GUI_UIPauseHandler);
}

}  // namespace lumo
