/*
 * Drives a song's clock, music and scoring. OnLoadLevelDone creates the notes, starts the player's
 * clock and leaves a routine waiting to start the music; from then on OnFrame advances that clock
 * and the HUD's countdown. MusicTime decides whether a resume continues the music or waits for its
 * start again. Arrows and the dead line report hits and misses by signal, and these become tiers
 * that are sent on to the score listeners and, with one exception outside battles, to the note
 * counts.
 */
#include "gameplay/gameplay.h"

#include "analytics/game_tracking_global.h"
#include "analytics/game_tracking_manager.h"
#include "app/gui/gui_manager.h"
#include "app/gui/gui_name.h"
#include "app/t_system.h"
#include "audio/sound_manager.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/ui/slider.h"
#include "gameplay/auto_detect_latency.h"
#include "gameplay/ball.h"
#include "gameplay/game_play_constant.h"
#include "gameplay/level_generator.h"
#include "gameplay/level_manager.h"
#include "gameplay/platform_controller.h"
#include "gameplay/player.h"
#include "gameplay/tr_arrow.h"
#include "gameplay/tr_dead_line.h"
#include "gameplay/tr_effect_controller.h"
#include "gameplay/tr_pvp_manager.h"
#include "gameplay/tr_vsync_anim.h"
#include "gameplay/ui_gameplay.h"

namespace lumo {
namespace {

constexpr int kMusicChannel = SoundManager::kMusicChannel;

// Both limits are exclusive: with offsets of 0.5 and 1, a distance of 0.5 is GOOD and 1 is BAD. A
// hit is never SHIT, which is kept for misses.
ScoreTier Judge(float distance) {
  const GamePlayConstant& constants = *GamePlayConstant::Instance();
  if (distance < constants.SICK_OFFSET) return ScoreTier::SICK;
  return distance < constants.GOOD_OFFSET ? ScoreTier::GOOD : ScoreTier::BAD;
}

}  // namespace

void Gameplay::OnStart() {
  for (const Ref<TR_Arrow>& arrow : {arrowLeft, arrowUp, arrowDown, arrowRight}) {
    arrow->onPlayerBallGetScore.Connect(this, &Gameplay::OnPlayerBallGetScore);
    arrow->onEnemyBallGetScore.Connect(this, &Gameplay::OnEnemyBallGetScore);
    arrow->onPlayerBallMiss.Connect(this, &Gameplay::OnPlayerBallMiss);
  }
  // A player's miss scores the same whether an arrow or the dead line reports it.
  deadLine->onPlayerBallReachDeadLine.Connect(this, &Gameplay::OnPlayerBallMiss);
  deadLine->onEnemyBallReachDeadLine.Connect(this, &Gameplay::OnEnemyBallMiss);
}

void Gameplay::OnFrame() {
  if (!player->IsStarted()) return;
  playTime += Time::Delta();
  player->UpdatePlayerTime(1);
  TickCountdown();
}

void Gameplay::TickCountdown() {
  UIGameplay& hud = *MainGameUI();
  // The text is set before the count drops, so 0 is still shown for its second; the count then
  // goes to -1, and the next frame ends the song.
  if (hud.currentSongTime < 0) return hud.DisplayUIEndGame();
  timer += Time::Delta();
  if (timer < 1) return;
  hud.SetSongTimeText();
  --hud.currentSongTime;
  timer = 0;
}

Ref<UIGameplay> Gameplay::MainGameUI() {
  if (!uiMainGame)
    uiMainGame = GUIManager::instance()->GetGUI<UIGameplay>(GUIName::GUI_UIGameplayHandler);
  return uiMainGame;
}

std::string Gameplay::GetPlayTime() const { return std::to_string(static_cast<int>(playTime)); }

void Gameplay::OnLoadLevelDone() {
  // Each song counts down from a whole second, whatever the last one left over.
  timer = 0;
  // Requests are cleared before CreateBalls, so that nothing it asks for is lost. The music comes
  // last because its start depends on the player's clock.
  platform->ClearCreateBallRequests();
  levelGenerator->CreateBalls();
  player->StartGame();
  StartMusicWhenDue();
}

// Sound is heard late by the latency, so it is requested early by as much: at a clock of -0.2 with
// a latency of 0.25 this gives 0.05, and the music may start.
double Gameplay::MusicTime() const { return player->playerTime + AutoDetectLatency::timeLatency; }

void Gameplay::StartMusicWhenDue() {
  // At most one routine may wait for the start; pausing and resuming in the lead-in would
  // otherwise leave two, and the music would begin twice.
  m_musicStart.Stop();
  m_musicStart = StartRoutine(StartSoundDelay());
}

Routine Gameplay::StartSoundDelay() {
  Log::Info("{}___________-{}", player->playerTime, AutoDetectLatency::timeLatency.load());
  co_await WaitUntil([this] { return MusicTime() > 0; });
  SoundManager& sound = *SoundManager::Instance();
  sound.SetSoundSpeed(kMusicChannel, 1);
  Log::Error("StartSoundDelay{}", Time::Now());
  sound.PlaySound(TSystem::MAIN_SOUND_NAME, kMusicChannel);
  // The clock has passed the start by up to a frame: the music begins where the clock stands, so
  // that it is not a frame behind for the whole song.
  if (sound.IsPlaying(kMusicChannel))
    sound.SetSoundTime(kMusicChannel, static_cast<float>(MusicTime()));
  TR_VsyncAnim::Instance()->StartAnim();
}

void Gameplay::PauseGame() {
  player->PlayerPause();
  Pause();
  TR_VsyncAnim::Instance()->PauseAnim();
  SoundManager::Instance()->PauseSound(kMusicChannel);
}

// The part that all the ways back into play share. The player's clock and the sound are left to
// the caller, as they differ each time.
void Gameplay::Unfreeze() {
  Resume();
  TR_VsyncAnim::Instance()->ResumeAnim();
}

void Gameplay::ResumeGame() {
  player->PlayerResume();
  Unfreeze();
  if (MusicTime() > 0) {
    SoundManager::Instance()->ResumeSound(kMusicChannel);
  } else {
    // The pause fell in the lead-in, so there is no music to resume yet.
    StartMusicWhenDue();
  }
}

void Gameplay::ResumeGameFromInterupt() {
  player->Clear();
  Unfreeze();
}

void Gameplay::OnContinueResult() {
  GameTrackingGlobalVariables::location = "Gameplay";
  ui::Slider& bar = *MainGameUI()->battleProcess;
  // Half the maximum, as at a song's start, so that the revived player does not return to a lost
  // battle.
  bar.SetValue(bar.MaxValue() * 0.5f);
  ResumeGameWhenDie();
}

void Gameplay::ResumeGameWhenDie() {
  player->PlayerResume();
  platform->ResumeRevive();
  Unfreeze();

  SoundManager& sound = *SoundManager::Instance();
  // A transition still running could go on changing the volume, so it ends before the volume is
  // restored.
  sound.KillCurrentSoundTransition();
  sound.ResetVolumeMax();
  if (MusicTime() > 0) {
    // The results' music has used this channel, so the song is played afresh from the clock's
    // position instead of being resumed.
    sound.PlaySoundAt(TSystem::MAIN_SOUND_NAME, kMusicChannel, static_cast<float>(MusicTime()));
  } else {
    sound.StopSound(kMusicChannel);  // The results' music.
    StartMusicWhenDue();
  }
}

void Gameplay::RestartGame() {
  TR_VsyncAnim::Instance()->ResumeAnim();
  ClearGameplay();
  MainGameUI()->PutBackLevelStage();
  MainGameUI()->ResetUI();
}

void Gameplay::OnPauseResult(bool willResume) { willResume ? ResumeGame() : OnHomeButton(); }

void Gameplay::OnHomeButton() {
  LevelManager::Instance()->enableAutoPlay = false;
  if (TSystem::instance()->lumoUserData->isFirstTimePlay)
    GameTrackingManager::Instance()->ftueTracking.LogSkipTutorial();
  ClearGameplay();
  GUIManager::instance()->HideGUI(GUIName::GUI_UIGameplayHandler);
  GUIManager::instance()->ShowGUI(GUIName::GUI_UIMainMenuHandler);
}

void Gameplay::ClearGameplay() {
  playTime = 0;
  player->Clear();
  // Without this a routine still waiting in the lead-in could start the music after the song was
  // left.
  m_musicStart.Stop();
  platform->ClearAllBall();
  platform->ClearNotesRequest();
  SoundManager::Instance()->SetSoundSpeed(kMusicChannel, 1);
  // Notes fall only while the pause flag is off, so a song left from the pause screen must not
  // pass it on to the next.
  Resume();
}

void Gameplay::OnPlayerBallGetScore(Ball& note, float y, bool isHeadOfLongNote) {
  // Only a head is measured. Its tier is kept for the ticks that follow, so a hold begun with GOOD
  // scores GOOD on its ticks, whatever their own distance.
  if (isHeadOfLongNote) m_currentScoreTier = Judge(std::abs(note.Height() - y));
  ScorePlayer(m_currentScoreTier, isHeadOfLongNote);
  if (isHeadOfLongNote && m_currentScoreTier == ScoreTier::SICK) {
    TR_EffectController::Instance()->SetSickFeverEffect();
  }
}

void Gameplay::OnPlayerBallMiss() { ScorePlayer(ScoreTier::SHIT, true); }

void Gameplay::OnEnemyBallGetScore(Ball& note) {
  // In a battle the bot's tier was set on the note beforehand. Elsewhere listeners get a fixed BAD
  // and the note counts stay as they are.
  if (LevelManager::Instance()->IsBattle()) return ScoreBot(note.GetScoreTier());
  sig_onEnemyScoreUpdated.Emit(ScoreTier::BAD, true);
}

void Gameplay::OnEnemyBallMiss(Ball& note) { ScoreBot(note.GetScoreTier()); }

void Gameplay::ScorePlayer(ScoreTier tier, bool isHead) {
  sig_onPlayerScoreUpdated.Emit(tier, isHead);
  TR_PvPManager::Instance()->UpdateNoteConut(NoteType::Player, tier);
}

void Gameplay::ScoreBot(ScoreTier tier) {
  sig_onEnemyScoreUpdated.Emit(tier, true);
  TR_PvPManager::Instance()->UpdateNoteConut(NoteType::Enemy, tier);
}

}  // namespace lumo
