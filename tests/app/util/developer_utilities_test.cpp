/*
 * Exercises four independent helpers: the CSV reader, the switchable log, the frame-rate display
 * and the mover. The first two are called directly with text. The components are added to a scene
 * and driven by stepping its frames, except where the rate is computed from counts set by hand.
 * The log switch and the time scale are static, so a test that changes one puts it back before it
 * ends.
 */
#include <gmock/gmock.h>

#include "app/util/auto_move_and_rotate.h"
#include "app/util/csv_reader.h"
#include "app/util/development.h"
#include "app/util/hud_fps.h"
#include "engine/core/time.h"
#include "engine/object/scene_object.h"
#include "support/bare_scene.h"
#include "support/log_capture.h"
#include "support/ui_scene.h"

namespace lumo {
namespace {

using testing::ElementsAre;
using Lines = std::vector<std::vector<std::string>>;

// Collects the lines the reader hands to its callback, and checks on the way that indexes start at
// 0 and rise by one per line.
Lines Read(std::string_view text) {
  Lines lines;
  CSVReader::LoadFromString(text, [&](int index, std::vector<std::string>& line) {
    EXPECT_EQ(index, static_cast<int>(lines.size()));
    lines.push_back(line);
  });
  return lines;
}

TEST(CsvReader, KeepsQuotedFieldsWholeAndReportsEachLine) {
  using L = std::vector<std::string>;
  // A quote may open in the middle of a field, and a doubled quote inside quotes stands for one.
  // An empty line still gives one empty field, while empty text gives no line at all.
  for (auto [text, lines] : {
           std::pair{std::string_view("a,b\nc,d\n"), Lines{L{"a", "b"}, L{"c", "d"}}},
           {"a,b\r\nc,d", Lines{L{"a", "b"}, L{"c", "d"}}},
           {"\"x,y\",\"two\nlines\"\n", Lines{L{"x,y", "two\nlines"}}},
           {"\"say \"\"hi\"\"\",z", Lines{L{"say \"hi\"", "z"}}},
           {"ab\"c,d\"e\n", Lines{L{"abc,de"}}},
           {"a,\n\nb", Lines{L{"a", ""}, L{""}, L{"b"}}},
           // Only at the very end does a comma end the line without a field after it.
           {"a,b,", Lines{L{"a", "b"}}},
           {"\"end\"", Lines{L{"end"}}},
           {"", Lines{}},
       }) {
    EXPECT_EQ(Read(text), lines) << text;
  }
}

TEST(DevelopmentLog, WritesByKindOnlyWhileSwitchedOn) {
  LogCapture log;
  // Kind 1 is accepted but writes nothing; the other four kinds write one line each.
  for (int kind = 0; kind <= 4; ++kind) Development::Log(fmt::format("kind {}", kind), kind);
  Development::Log("plain");
  EXPECT_THAT(log.Lines(), testing::Contains(testing::HasSubstr("plain")));
  EXPECT_EQ(log.Count("kind 1"), 0);
  for (int kind : {0, 2, 3, 4}) EXPECT_EQ(log.Count(fmt::format("kind {}", kind)), 1);
  Development::SetActiveLog(false);
  Development::Log("hidden", Development::Error);
  Development::SetActiveLog(true);
  EXPECT_EQ(log.Count("hidden"), 0);
}

TEST(HudFps, MeasuresTheRateAndTintsIt) {
  BareScene scene;
  auto& counter = scene.Add<HUDFPS>();
  struct Case {
    int frames;
    int decimals;
    std::string text;
    Color color;
  };
  const Color green{0, 1, 0, 1}, red{1, 0, 0, 1};
  // The rate is frames divided by accum, so 45 frames in 0.5 seconds give 90.0. The decimals are
  // held between 0 and 10: 25 prints ten of them and -3 prints none. Rates of 90 and 30 are green,
  // 20 is yellow and 10 is red.
  for (const Case& c :
       {Case{45, 1, "90.0", green}, Case{15, 1, "30.0", green}, Case{5, 1, "10.0", red},
        Case{10, 25, "20.0000000000", Color{1, 235 / 255.0f, 4 / 255.0f, 1}},
        Case{10, -3, "20", Color{1, 235 / 255.0f, 4 / 255.0f, 1}}}) {
    counter.frames = c.frames;
    counter.accum = 0.5f;
    counter.nbDecimal = c.decimals;
    counter.Measure();
    EXPECT_EQ(counter.sFPS, c.text);
    EXPECT_EQ(counter.color, c.color) << c.text;
    EXPECT_EQ(counter.frames, 0);
  }
  // Running at 60 frames a second, it measures about that.
  counter.nbDecimal = 0;
  scene.Step(2);
  EXPECT_EQ(counter.sFPS, "60");
}

TEST(HudFps, DrawsADraggableWindow) {
  UiScene scene;
  auto& counter = scene.root.Add<HUDFPS>();
  counter.render = true;
  scene.Step(0.6);
  const Rect before = counter.startRect;
  // The pointer goes from y 900 to 800 while the window's y grows by 100, because the window
  // measures y downwards and the pointer upwards.
  scene.Drag({100, 960 - 60}, {200, 960 - 160});
  EXPECT_EQ(counter.startRect.x, before.x + 100);
  EXPECT_EQ(counter.startRect.y, before.y + 100);
}

TEST(AutoMoveAndRotate, MovesByGameTimeOrRealTime) {
  BareScene scene;
  auto& mover = scene.Add<AutoMoveAndRotate>();
  mover.moveUnitsPerSecond.value = {2, 0, 0};
  mover.moveUnitsPerSecond.space = Space::World;
  scene.Step(1);
  EXPECT_NEAR(mover.GetTransform().LocalPosition().x, 2, 0.05);

  Time::SetScale(0);
  scene.Step(1);
  EXPECT_NEAR(mover.GetTransform().LocalPosition().x, 2, 0.05);
  mover.ignoreTimescale = true;
  // The last real time is set to now, so that the first step in real time is measured from here.
  mover.m_LastRealTime = static_cast<float>(Time::Real());
  const float before = mover.GetTransform().LocalPosition().x;
  scene.Step(1);
  Time::SetScale(1);
  // Real time runs here as the frames are stepped, however fast that is.
  EXPECT_GE(mover.GetTransform().LocalPosition().x, before);
}

}  // namespace
}  // namespace lumo
