/*
 * Plays shipped songs in a headless game and times their frames. The constructor takes the game to
 * its menu; from there Open starts a level, and either PlayToResults then ReturnHome, or
 * LeaveSong, brings the menu back for the next one. Time in the game advances by whole frames of
 * kFrame through TimedFrame, so the limits in seconds are counts of frames, not wall time.
 */
#include "catalogue_run.h"

#include "app/gui/gui_manager.h"
#include "app/gui/gui_name.h"
#include "app/lumo_user_data.h"
#include "app/t_system.h"
#include "content/config_manager.h"
#include "content/tables/song_table.h"
#include "engine/core/json.h"
#include "engine/core/time.h"
#include "engine/io/assets.h"
#include "engine/io/background.h"
#include "gameplay/gameplay.h"
#include "gameplay/level_manager.h"
#include "gameplay/player.h"
#include "screens/ui_end_game.h"
#include "services/sdk_worker.h"

namespace lumo {
namespace {

using namespace GUIName;

constexpr int kHard = 3;

// The rate runs from time zero to the latest note, found by maximum so that the chart's order does
// not matter: 300 notes, the last at 150, give 2. A chart with no text or no notes gives 0, and so
// cannot win over one that has some.
double NotesPerSecond(const LevelDataVXLData& level) {
  const auto& songs = ConfigManager::Require<SongDataVXLCollection>();
  const auto text =
      Assets::Text("streaming/" + songs.GetSongDataBySongDataID(level.SongDataID).LinkJson);
  if (!text) return 0;
  const Json chart = Json::Parse(*text);
  const Json::Array& notes = chart["gameData"]["notes"].AsArray();
  double last = 0;
  for (const Json& note : notes) last = std::max(last, note["timeAppear"].AsDouble());
  return last > 0 ? notes.size() / last : 0;
}

}  // namespace

CatalogueRun::CatalogueRun(std::optional<glm::ivec2> size)
    : m_song({Tap(LaneKey::Left, 1)},
             {.difficulty = kHard,
              .autoplay = true,
              .size = size,
              .prepare = [] { TSystem::instance()->lumoUserData->isFirstTimePlay = false; },
              .start = false}) {
  m_ready = m_song.ReachMenu();
}

// The pointers lead to the table's own rows, so they must not outlive it.
std::vector<const LevelDataVXLData*> CatalogueRun::Levels() {
  std::vector<const LevelDataVXLData*> levels;
  for (const LevelDataVXLData& level : ConfigManager::Require<LevelDataVXLCollection>()) {
    if (level.LevelDataID != LevelDataVXLCollection::kTutorialLevelId) levels.push_back(&level);
  }
  return levels;
}

// Needs at least one level besides the tutorial. Every call reads and parses the charts again, so
// call it outside timed stretches.
const LevelDataVXLData& CatalogueRun::Densest() {
  const std::vector<const LevelDataVXLData*> levels = Levels();
  return **std::ranges::max_element(levels, {},
                                    [](const auto* level) { return NotesPerSecond(*level); });
}

// Adds the wait for the loaders to backgroundMs rather than setting it, so the caller starts it at
// zero. The time spent draining the services is in neither figure.
double CatalogueRun::TimedFrame(double* backgroundMs) {
  // The local services answer between frames, and the loaders' work, which the real host leaves
  // on its workers, is waited for here so that it is not counted as the frame's own.
  SdkWorker::Drain();
  const double waited = MonotonicSeconds();
  Background::Finish();
  const double start = MonotonicSeconds();
  if (backgroundMs) *backgroundMs += (start - waited) * 1000;
  m_song.GetHost().Frame(kFrame);
  m_song.GetHost().BatchScreen();
  return (MonotonicSeconds() - start) * 1000;
}

// Tests before each frame and once more after the last: 2 seconds allow 120 frames, and a
// condition met by the 120th still counts. A condition that never holds makes this a plain wait.
bool CatalogueRun::FramesUntil(const std::function<bool()>& holds, double seconds) {
  for (long left = std::lround(seconds / kFrame); !holds(); --left) {
    if (left <= 0) return false;
    TimedFrame();
  }
  return true;
}

CatalogueRun::Opening CatalogueRun::Open(const LevelDataVXLData& level) {
  Song::Record().SetLevelDifficulty(level.LevelDataID, kHard);
  // Autoplay lasts one song, as when it is chosen in the offer before a song.
  LevelManager::Instance()->enableAutoPlay = true;
  const double start = MonotonicSeconds();
  // What the catalogue's play button does.
  LevelManager::Instance()->LoadSelectedLevel(level, PlayMode::NormalMode, false);
  GUIManager::instance()->HideGUI(GUI_UIMainMenuHandler);
  Opening opening;
  // The load call itself counts as the first update, though not as a frame.
  double spent = (MonotonicSeconds() - start) * 1000;
  opening.worstUpdateMs = opening.pacedMs = spent;
  // Both are needed: the HUD alone does not count as open while the loading screen still covers
  // the game.
  const auto open = [] {
    return Song::IsShown(GUI_UIGameplayHandler) && !Song::IsShown(GUI_UILoadingHandler);
  };
  for (; !open() && opening.frames < 20 * 60; ++opening.frames) {
    double background = 0;
    const double update = TimedFrame(&background);
    opening.worstUpdateMs = std::max(opening.worstUpdateMs, update);
    opening.backgroundMs += background;
    // An update of 4 ms with no loading still costs a vsync, 16.7 ms; 5 ms with 30 ms of loading
    // costs 35.
    opening.pacedMs += std::max(kFrame * 1000, update + background);
  }
  // Asked again because the loop also ends after 1200 frames, 20 seconds of play, without the song
  // having opened.
  opening.opened = open();
  return opening;
}

bool CatalogueRun::PlayToResults(const std::function<void(double)>& onFrame) {
  // Allows 24,000 frames. If the results already show, no frame runs and onFrame is not called.
  for (long left = std::lround(400 / kFrame); !Song::IsShown(GUI_UIEndGameHandler); --left) {
    if (left <= 0) return false;
    const double ms = TimedFrame();
    if (onFrame) onFrame(ms);
  }
  return true;
}

// The results must be showing, as their screen is fetched and used directly. They get 120 frames
// before Home is pressed.
bool CatalogueRun::ReturnHome() {
  FramesUntil([] { return false; }, 2);
  GUIManager::instance()->GetGUI<UIEndGame>(GUI_UIEndGameHandler)->EditorBinding_Home();
  if (!FramesUntil([] { return Song::IsShown(GUI_UIMainMenuHandler); }, 30)) return false;
  // The menu's opening, and the copy of the song that the cache writes after a delay, run out.
  FramesUntil([] { return false; }, 2);
  return true;
}

bool CatalogueRun::LeaveSong() {
  // The song pauses once its count-in is over.
  if (!FramesUntil([] { return Gameplay::Instance()->player->IsStarted(); }, 10)) return false;
  m_song.Click("EditorBinding_PauseGame");
  // Gives the pause screen 60 frames before its Home button is clicked.
  FramesUntil([] { return false; }, 1);
  m_song.Click("EditorBinding_Home");
  return FramesUntil([] { return Song::IsShown(GUI_UIMainMenuHandler); }, 30);
}

}  // namespace lumo
