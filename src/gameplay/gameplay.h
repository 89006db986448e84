// The play loop: runs one song from the end of the count-in until the player leaves it.
#pragma once

#include <string>

#include "app/frame_order.h"
#include "app/singleton_mono.h"
#include "gameplay/play_enums.h"

namespace lumo {

class Ball;
class LevelGenerator;
class PlatformController;
class Player;
class TR_Arrow;
class TR_ArrowController;
class TR_DeadLine;
class UIGameplay;

class Gameplay : public SingletonMono<Gameplay> {
 public:
  /// The flag is true for a note's head and for every miss, and false for a hold's tick.
  using ScoreEvent = Signal<ScoreTier, bool>;

  Ref<Player> player;
  Ref<PlatformController> platform;
  Ref<LevelGenerator> levelGenerator;
  Ref<TR_DeadLine> deadLine;
  Ref<TR_ArrowController> arrowController;
  Ref<TR_Arrow> arrowLeft, arrowDown, arrowUp, arrowRight;

  /// Revives offered in this song.
  int reviveCount = 0;
  ScoreEvent sig_onPlayerScoreUpdated, sig_onEnemyScoreUpdated;

  void OnLoadLevelDone();
  void PauseGame();
  void ResumeGame();
  /// The skin panel, which opens only during the count-in, has closed.
  void ResumeGameFromInterupt();
  void ResumeGameWhenDie();
  void OnPauseResult(bool willResume);
  void OnContinueResult();
  void RestartGame();
  void OnHomeButton();
  void ClearGameplay();

  /// Whole seconds played in this song.
  std::string GetPlayTime() const;
  /// Whether the notes stand still.
  bool IsPaused() const { return m_pause; }
  void Pause() { m_pause = true; }
  void Resume() { m_pause = false; }

  void OnPlayerBallGetScore(Ball& note, float y, bool isHeadOfLongNote);
  void OnPlayerBallMiss();
  void OnEnemyBallGetScore(Ball& note);
  void OnEnemyBallMiss(Ball& note);

  Ref<UIGameplay> MainGameUI();

  void OnStart() override;
  void OnFrame() override;
  int FrameOrder() const override { return frame_order::kSongClock; }

 private:
  /// Where the music should stand; below 0 during the lead-in.
  double MusicTime() const;
  void StartMusicWhenDue();
  Routine StartSoundDelay();
  void TickCountdown();
  void Unfreeze();
  void ScorePlayer(ScoreTier tier, bool isHead);
  void ScoreBot(ScoreTier tier);

  Ref<UIGameplay> uiMainGame;
  float timer = 0;
  float playTime = 0;
  ScoreTier m_currentScoreTier = ScoreTier::SHIT;
  bool m_pause = false;
  RoutineHandle m_musicStart;
};

}  // namespace lumo
