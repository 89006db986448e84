/*
 * Builds charts from JSON text and checks the notes, totals and scores that LevelData derives from
 * them, and how it refuses input. Build goes through CreateLevelFromJsonOnly and returns the
 * callback's answer; results are then read from the chart's fields. A refused document leaves
 * empty lists, an error text and one log line. The scores also depend on GamePlayConstant, which
 * the fixture adds to the scene.
 */
#include "content/chart/level_data.h"

#include <gmock/gmock.h>

#include "gameplay/game_play_constant.h"
#include "support/bare_scene.h"
#include "support/log_capture.h"

namespace lumo {
namespace {

using Line = LevelData::NoteData::Line;
using Type = LevelData::NoteData::Type;

struct Chart : testing::Test {
  /// Builds the chart, and says what the callback was told.
  std::optional<bool> Build(std::string_view json) {
    // The callback writes to a local, so it has to run before CreateLevelFromJsonOnly returns. An
    // empty result means that it was not called, and equals neither true nor false.
    std::optional<bool> built;
    chart.CreateLevelFromJsonOnly(json, [&](bool ok) { built = ok; });
    return built;
  }

  BareScene scene;
  GamePlayConstant& constants = scene.Add<GamePlayConstant>();
  LevelData chart;
};

TEST_F(Chart, ReadsTheGameTrackInOrderOfTime) {
  const auto built = Build(R"({
    "midiData": {"notes": [{"name": "lumo", "block": 10, "timeAppear": 99}]},
    "gameData": {"BPM": 127.9, "LPB": 4.5, "offset": 3, "notes": [
      {"name": "lumo", "block": 11, "timeAppear": 61.2, "param": null},
      {"name": "Lumo_Player", "block": 10, "timeAppear": 1.0},
      {"name": "BigLumoTrack", "block": 13, "timeAppear": 3.0, "num": 7, "notes": [
        {"timeAppear": 3.1}, {"timeAppear": 3.5}, {"timeAppear": 3.3}]},
      {"name": "Drum", "block": 11, "timeAppear": 0.5},
      {"name": "lumo", "block": 12, "timeAppear": 50, "notes": [{"timeAppear": 80}]},
      {"name": "lumo", "block": 6, "timeAppear": 2.0, "param": "swap:Owl"},
      {"name": "lumo", "block": 14, "timeAppear": 4.0},
      {"name": "lumo", "block": -1, "timeAppear": 4.0}
    ]}})");
  // Five notes remain of eight. Drum goes for its name, since a name must contain lumo in some mix
  // of case, and blocks 14 and -1 have no line. Block n becomes line n + 1.
  ASSERT_EQ(built, true);

  std::vector<std::tuple<float, Line, Type, float>> notes;
  for (const auto& note : chart.noteList)
    notes.emplace_back(note.timeAppear, note.location, note.type, note.duration);
  using enum Line;
  // A hold lasts from its start to its latest tick, whatever order the ticks are in: 3.5 - 3.0 =
  // 0.5 and 80 - 50 = 30. A note without ticks gets 0.1.
  EXPECT_THAT(notes, testing::ElementsAre(std::tuple{1.0f, Line11, Type::Short, 0.1f},
                                          std::tuple{2.0f, Line7, Type::Short, 0.1f},
                                          std::tuple{3.0f, Line14, Type::Long, 0.5f},
                                          std::tuple{50.0f, Line13, Type::Long, 30.0f},
                                          std::tuple{61.2f, Line12, Type::Short, 0.1f}));
  EXPECT_EQ(chart.noteList[2].num, 7);
  EXPECT_EQ(chart.noteList[2].notes.size(), 3u);
  ASSERT_EQ(chart.param.size(), 1u);
  EXPECT_EQ(chart.param[0].timeAppear, 2.0f);
  EXPECT_EQ(chart.param[0].param, "swap:Owl");

  // The end comes from the last note to start, even though a hold before it ends later.
  EXPECT_EQ(chart.endOfSongTime, 64);
  EXPECT_EQ(chart.totalEnemyNotes, 1);
  // Holds count ten ticks a second: 0.5 s gives 5 and 30 s gives 300. With two short notes that
  // makes 307; the note on Line7 is the enemy's.
  EXPECT_EQ(chart.totalPlayerNotes, 1 + 5 + 300 + 1);
  EXPECT_EQ(chart.maxScoreLevel, LevelData::GetMaxScore(307));
  EXPECT_EQ(chart.bpm, 127);
  EXPECT_EQ(chart.lpb, 4);
  EXPECT_EQ(chart.offset, 3);
  EXPECT_EQ(chart.error, "");
}

TEST_F(Chart, TheMaximumScoreFollowsTheComboBands) {
  // A tick is worth 16 up to the tenth, 24 up to the fiftieth and 32 after that: 160 + 40 x 24 =
  // 1120 for 50 ticks, and 320 more for 60.
  for (const auto& [ticks, score] :
       {std::pair{0, 0}, {1, 16}, {10, 160}, {11, 184}, {50, 1120}, {60, 1440}}) {
    EXPECT_EQ(LevelData::GetMaxScore(ticks), score) << ticks;
  }
  constants.SICK_HIT = 7;
  // 7 x 1.5 is truncated to 10 in the second band.
  EXPECT_EQ(LevelData::GetMaxScore(11), (70 + 10) * 4 / 5);
}

TEST_F(Chart, ADocumentThatCannotBeUsedFailsAtOnce) {
  // Six holds of 3600 s at ten ticks a second make 216000 ticks, so the last case is about the
  // total rather than a single time.
  std::string holds;
  for (int i = 0; i < 6; ++i) {
    holds += R"({"name": "lumo", "block": 10, "timeAppear": 0, "notes": [{"timeAppear": 3600}]},)";
  }
  const auto track = [](const std::string& notes) {
    return R"({"gameData": {"notes": [)" + notes + "]}}";
  };
  const std::string cases[] = {
      "",
      "not a chart",
      R"({"gameData": )",
      "{}",
      "[]",
      track(""),
      track(R"({"name": "Drum", "block": 10, "timeAppear": 1})"),
      track(R"({"name": "lumo", "block": 20, "timeAppear": 1})"),
      track(R"({"name": "lumo", "block": 10, "timeAppear": 3600.5})"),
      track(R"({"name": "lumo", "block": 10, "timeAppear": 1e39})"),
      track(R"({"name": "lumo", "block": 10, "timeAppear": 1, "notes": [{"timeAppear": 4000}]})"),
      track(R"({"name": "lumo", "block": 10, "timeAppear": "soon"})"),
      track(R"({"name": "lumo", "block": 10, "timeAppear": 1, "notes": "many"})"),
      track(holds + R"({"name": "lumo", "block": 10, "timeAppear": 1})"),
  };
  LogCapture log;
  for (const std::string& json : cases) {
    // A good chart is built first, so that anything left over from it would show after the
    // refusal.
    Build(track(R"({"name": "lumo", "block": 10, "timeAppear": 1})"));
    EXPECT_EQ(Build(json), false) << json;
    EXPECT_THAT(chart.noteList, testing::IsEmpty()) << json;
    EXPECT_THAT(chart.param, testing::IsEmpty()) << json;
    EXPECT_NE(chart.error, "") << json;
  }
  EXPECT_EQ(log.Count("The chart cannot be used"), std::ssize(cases));
}

}  // namespace
}  // namespace lumo
