/*
 * Plays a test's chart through the real game, driven frame by frame. Construction builds an asset
 * folder in which the test's chart, audio and tables replace the shipped ones and the rest is
 * linked, launches the driver on it and, unless told otherwise, starts the song. A hook after the
 * driver's frames checks where the falling notes are. Touches only enter the input feed, so a
 * frame has to follow before the game can act on them.
 */
#include "support/song.h"

#include <gtest/gtest.h>

#include "app/gui/gui_manager.h"
#include "app/gui/gui_name.h"
#include "app/t_system.h"
#include "engine/core/json.h"
#include "engine/host/input_feed.h"
#include "engine/io/paths.h"
#include "engine/render/camera.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_frame.h"
#include "gameplay/ball.h"
#include "gameplay/gameplay.h"
#include "gameplay/level_manager.h"
#include "gameplay/platform_controller.h"
#include "gameplay/player.h"
#include "gameplay/ui_gameplay.h"
#include "scene/stage/lanes.h"
#include "support/sounds.h"

namespace lumo {
namespace {

// Each lane presses with its own index as the id, so that several lanes can be held at once.
InputFeed::Source Finger(int id) { return {InputFeed::Source::Kind::Finger, id}; }

}  // namespace

std::string ChartText(const std::vector<ChartNote>& notes) {
  Json::Array entries;
  for (const auto& [line, time, length, param] : notes) {
    Json::Array held;
    // A held note carries its end as a nested entry: time 2 and length 0.5 give one at 2.5. A
    // short note keeps an empty array.
    if (length > 0) held.push_back(Json().Set("timeAppear", time + length));
    entries.push_back(Json()
                          .Set("name", "lumo")
                          .Set("block", line)
                          .Set("timeAppear", time)
                          .Set("param", param)
                          .Set("notes", held));
  }
  return Json().Set("gameData", Json().Set("notes", entries)).Dump();
}

Song::Song(std::vector<ChartNote> notes, SongOptions options)
    : m_notes(std::move(notes)), m_frameLength(1.0 / options.fps) {
  // The files must be in place before the driver launches the game on that folder.
  WriteAssets(options);
  m_driver.emplace(DriveOptions{.host = {.dataDir = m_folder / "data",
                                         .assetsDir = m_folder / "assets",
                                         .size = options.size},
                                .fps = options.fps,
                                .adsFill = options.adsFill,
                                .afterFrame = [this] { CheckFrame(); }});
  Record().SetLevelDifficulty(LevelDataVXLCollection::kTutorialLevelId, options.difficulty);
  LevelManager::Instance()->enableAutoPlay = options.autoplay;
  Gameplay::Instance()->sig_onPlayerScoreUpdated.Connect(
      m_listener, [this](ScoreTier tier, bool) { tiers.push_back(tier); });
  if (options.prepare) options.prepare();
  if (!options.start) return;
  Start();
  // Set after Start(), which reads the same flag to decide whether there is a prompt to click.
  Record().isFirstTimePlay = options.firstPlay;
}

Song::~Song() { EXPECT_EQ(Faults::Count(), 0) << Faults::Last(); }

// Writes the test's own files first and then links what is left of the shipped assets around them,
// so that no shipped file is copied or changed.
void Song::WriteAssets(const SongOptions& options) const {
  m_folder.Write("assets/streaming/songs/first_spark.json",
                 options.chart.value_or(ChartText(m_notes)));
  m_folder.Write("assets/streaming/songs/first_spark.mp3",
                 options.audio.value_or(WavOf(*SteadyClip(0))));
  for (const auto& entry : std::filesystem::directory_iterator(Paths::Assets())) {
    const auto name = entry.path().filename();
    // Cannot be linked whole, since the test's song already lies in a real folder of that name;
    // its files are linked one by one below.
    if (name == "streaming") continue;
    if (name != "tables" || options.tables.empty()) {
      std::filesystem::create_symlink(entry, m_folder / "assets" / name);
      continue;
    }
    // A real folder, because writing a table through a linked one would change the shipped file.
    // With "skins.csv" replaced, the other tables are linked and that one is written.
    std::filesystem::create_directories(m_folder / "assets" / "tables");
    for (const auto& table : std::filesystem::directory_iterator(entry)) {
      const std::string file = table.path().filename().string();
      if (!options.tables.contains(file))
        std::filesystem::create_symlink(table, m_folder / "assets" / "tables" / file);
    }
    for (const auto& [file, text] : options.tables) m_folder.Write("assets/tables/" + file, text);
  }
  // The rest of the catalogue stays playable from the menu.
  const std::filesystem::path streaming = Paths::Assets() / "streaming";
  for (const auto& entry : std::filesystem::recursive_directory_iterator(streaming)) {
    const auto copy =
        m_folder / "assets" / "streaming" / entry.path().lexically_relative(streaming);
    // The existence test keeps the chart and audio written above from being replaced by links to
    // the shipped ones.
    if (entry.is_directory() || std::filesystem::exists(copy)) continue;
    std::filesystem::create_directories(copy.parent_path());
    std::filesystem::create_symlink(entry, copy);
  }
}

void Song::Frame(double seconds) { m_driver->Frame(seconds); }

void Song::CheckFrame() {
  const PlatformController& spawner = *Gameplay::Instance()->platform;
  for (const Ref<Ball>& note : spawner.ballList) {
    if (!note->IsFalling()) continue;
    // A note due at 5 must be 10 units up when the clock is at 4.5 and the speed is 20. A failed
    // check returns at once, so `onFrame` is skipped for that frame.
    ASSERT_NEAR(note->Height(), (note->timeDue - Clock()) * spawner.currentNoteSpeed, 0.01);
  }
  if (onFrame) onFrame();
}

void Song::Step(double seconds) { m_driver->Step(seconds); }

bool Song::StepUntil(const std::function<bool()>& holds, double seconds) {
  return m_driver->StepUntil(holds, seconds);
}

// False means that the menu did not show in time, or that the daily reward was still open 2
// seconds after its button was clicked.
bool Song::ReachMenu(double seconds) {
  if (!StepUntil([] { return IsShown(GUIName::GUI_UIMainMenuHandler); }, seconds)) return false;
  if (IsShown(GUIName::GUI_UIDailyRewardHandler)) {
    Step(0.5);
    Click("EditorBinding_Close");
    return StepUntil([] { return !IsShown(GUIName::GUI_UIDailyRewardHandler); }, 2);
  }
  return true;
}

void Song::RunTo(double time) {
  EXPECT_TRUE(StepUntil([&] { return Clock() + 1.5 * m_frameLength >= time; }, time - Clock() + 1))
      << "the clock stopped at " << Clock();
}

void Song::Start() {
  ASSERT_TRUE(StepUntil([] { return IsShown(GUIName::GUI_UIGameplayHandler); }));
  if (Record().isFirstTimePlay) Click("EditorBinding_StartCountDownSong");
  ASSERT_TRUE(StepUntil([] { return Gameplay::Instance()->player->IsStarted(); }));
}

void Song::Relaunch(double secondsLater, Driver::Exit exit) {
  m_driver->Relaunch(secondsLater, exit);
  // Connected again because the game was launched anew. `tiers` keeps the earlier judgements, and
  // what the constructor set on the game, such as autoplay, is not set again here.
  Gameplay::Instance()->sig_onPlayerScoreUpdated.Connect(
      m_listener, [this](ScoreTier tier, bool) { tiers.push_back(tier); });
}

void Song::Press(LaneKey lane) {
  const int index = static_cast<int>(lane);
  // Projected through the gameplay camera, so that the touch lands on the lane whatever the
  // display's size.
  const Vec3 point =
      LevelManager::Instance()->m_gameplayCam->WorldToScreenPoint({stage::kLanes[index].x, 0, 0});
  InputFeed::Current().Press(Finger(index), point);
}

void Song::Release(LaneKey lane) { InputFeed::Current().Release(Finger(static_cast<int>(lane))); }

void Song::TapAt(LaneKey lane, double time) {
  RunTo(time);
  // Press and release both enter the feed before the next frame, the one nearest to `time`.
  Press(lane);
  Release(lane);
  Step(2 * m_frameLength);
}

void Song::PlayPerfectly() {
  std::vector<std::tuple<double, bool, LaneKey>> moves;
  for (const ChartNote& note : m_notes) {
    if (note.line < 10) continue;
    const auto lane = static_cast<LaneKey>(13 - note.line);
    moves.emplace_back(note.time, true, lane);
    // Let go just past the end: a note at 2 with length 0.5 is released at 2.51.
    moves.emplace_back(note.time + note.length + 0.01, false, lane);
  }
  // Tuples sort by time and then false before true, so at equal times a release comes before a
  // press, and a lane is free before it is pressed again.
  std::ranges::sort(moves);
  for (const auto& [time, down, lane] : moves) {
    RunTo(time);
    down ? Press(lane) : Release(lane);
  }
  Step(0.5);
}

void Song::Type(std::string_view text) {
  m_driver->Type(text);
  Frame(m_frameLength);
}

void Song::Touch(SceneObject* object) {
  ASSERT_NE(object, nullptr);
  const auto visible = ui::VisibleObjects();
  const auto found = std::ranges::find(visible, object, &ui::VisibleObject::object);
  // Fails with the object's name rather than touching a place where something else may show.
  ASSERT_NE(found, visible.end()) << object->Name() << " is not shown";
  InputFeed::Current().Press({InputFeed::Source::Kind::Finger, 0}, found->rect.Center());
  // A frame runs between press and release, so that the two fall into different frames.
  Frame(m_frameLength);
  InputFeed::Current().Release({InputFeed::Source::Kind::Finger, 0});
  Frame(m_frameLength);
}

void Song::PressOnCard(std::string_view title, std::string_view button) {
  for (const ui::VisibleObject& shown : ui::VisibleObjects()) {
    const auto* text = shown.object->Get<ui::Text>();
    // The card is known by its title's text; the button is then looked up from the title's parent,
    // under "Buttons".
    if (shown.object->Name() == "Title" && text && text->GetText() == title)
      return Touch(shown.object->Parent()->Find("Buttons/" + std::string(button)));
  }
  FAIL() << "no card of " << title;
}

void Song::Click(std::string_view button) {
  try {
    m_driver->Click(button);
  } catch (const DriveError& error) {
    ADD_FAILURE() << error.what();
  }
}

double Song::Clock() { return Gameplay::Instance()->player->playerTime; }

bool Song::IsShown(int screen) { return GUIManager::instance()->IsShowed(screen); }

bool Song::Shows(std::string_view text) {
  return std::ranges::any_of(ui::VisibleObjects(), [&](const ui::VisibleObject& shown) {
    const auto* label = shown.object->Get<ui::Text>();
    return label && label->GetText() == text;
  });
}

UIGameplay& Song::Hud() { return *Gameplay::Instance()->MainGameUI(); }

LumoUserData& Song::Record() { return *TSystem::instance()->lumoUserData; }

}  // namespace lumo
