/*
 * Drives three components in bare scenes: a three-digit counter, a reader of comma-separated block
 * patterns and a manager that shows one tagged group of objects at a time. The counter is judged
 * by which digit objects are active, the reader by its parsed rows and error text, the manager by
 * the scale of the tagged objects. The ShowOff fixture creates the tagged objects first, so they
 * exist by the time a test adds the manager and runs its first frame.
 */
#include <gmock/gmock.h>

#include "content/tools/content_tool_manager.h"
#include "engine/object/scene.h"
#include "engine/object/scene_object.h"
#include "engine/object/transform.h"
#include "engine/render/sprite_renderer.h"
#include "gameplay/leftovers/block_debug_text.h"
#include "gameplay/leftovers/pattern_data.h"
#include "gameplay/leftovers/show_off_manager.h"
#include "support/bare_scene.h"

namespace lumo {
namespace {

using testing::ElementsAre;

TEST(BlockDebugText, ShowsTheLastThreeDigitsWithoutLeadingZeros) {
  BareScene scene;
  // The tool is switched on before the counter is added, because a counter added without it goes
  // inactive, as the next test shows.
  scene.Add<ContentToolManager>().isEnableContentTool = true;
  auto& counter = scene.Add<BlockDebugText>();
  for (size_t i = 0; i < 3; ++i)
    counter.digits[i] = counter.Object().AddChild("Digit").Add<SpriteRenderer>();
  auto shown = [&] {
    std::vector<bool> places;
    for (const auto& digit : counter.digits) places.push_back(digit->Object().IsActive());
    return places;
  };
  // Places run from the units up, so 40 lights the first two. Just the last three digits count:
  // 1234 lights all three places for 234, while 1000 leaves 000 and lights the units place alone,
  // as 0 does.
  for (auto [number, places] : {std::pair{7, std::vector{true, false, false}},
                                {40, {true, true, false}},
                                {305, {true, true, true}},
                                {1234, {true, true, true}},
                                {0, {true, false, false}},
                                {1000, {true, false, false}}}) {
    counter.SetNumber(number);
    EXPECT_EQ(shown(), places) << number;
  }
  EXPECT_TRUE(counter.Object().IsActive());
}

TEST(BlockDebugText, StandsDownWithoutTheContentTool) {
  BareScene scene;
  scene.Add<ContentToolManager>();
  auto& hidden = scene.Add<BlockDebugText>();
  EXPECT_FALSE(hidden.Object().IsActive());
  // No digits were assigned to this counter, so the call has to return without reaching for them.
  hidden.SetNumber(5);
}

TEST(PatternData, ReadsBlocksAndStopsAtTheFirstBadLine) {
  PatternData pattern;
  // The first row ends in a carriage return and is followed by a blank line. Neither may add a row
  // or spoil one, so two waves are expected.
  pattern.SetConfigDatas(
      "note,count,colors,locations,directions\n12,2,red_RED,A1_B4,8_2\r\n\n"
      "3,1,red,D4,12\n");
  EXPECT_EQ(pattern.error, "");
  ASSERT_EQ(pattern.numberOfWaves, 2);
  const auto& first = pattern.configDatas[0];
  EXPECT_EQ(first.noteID, 12);
  EXPECT_EQ(first.totalBlocks, 2);
  // Underscores separate the entries of a list, and the case of a colour name does not matter.
  // Each list holds as many entries as the count column says, here 2.
  EXPECT_THAT(first.colors, ElementsAre(LevelData::Color::Red, LevelData::Color::Red));
  EXPECT_THAT(first.locations, ElementsAre(LevelData::Location::A1, LevelData::Location::B4));
  EXPECT_THAT(first.directions, ElementsAre(LevelData::Direction::Up, LevelData::Direction::Down));
  // Direction 12 is accepted here and 13 is refused below, which pins the upper end of the range.
  EXPECT_EQ(static_cast<int>(pattern.configDatas[1].directions[0]), 12);

  struct Case {
    std::string line;
    std::string error;
  };
  for (const Case& c : {
           Case{"5,1,blue,A1,2", "Wrong color blue at line 5,1,blue,A1,2"},
           Case{"5,1,red,A1,13", "Wrong direction format 13 at line 5,1,red,A1,13"},
           Case{"5,1,red,E9,2", "Wrong location format E9 at line 5,1,red,E9,2"},
           Case{"5,x,red,A1,2", "Wrong number of block at line 5,x,red,A1,2"},
           Case{"5,2,red,A1,2",
                "Wrong number of block compare to color / location / direction "
                "at line 5,2,red,A1,2"},
           Case{"5,1,red,A1", "Corrupted data at line 5,1,red,A1"},
       }) {
    // The bad line sits between two good ones. One stored row then shows that reading keeps what
    // came before the error and adds nothing after it.
    pattern.SetConfigDatas("header\n1,1,red,C3,0\n" + c.line + "\n9,1,red,A1,1");
    EXPECT_EQ(pattern.error, c.error);
    EXPECT_EQ(pattern.configDatas.size(), 1u) << c.line;
    EXPECT_EQ(pattern.numberOfWaves, 2) << "kept from the last whole reading";
  }
  // A text without rows still clears the row left by the last case.
  pattern.SetConfigDatas("only a header");
  EXPECT_TRUE(pattern.configDatas.empty());
}

struct ShowOff : testing::Test {
  ShowOff() {
    for (const char* tag : {"G0", "G1", "G2", "G3"}) {
      for (int i = 0; i < 2; ++i) Scene::Current().AddRoot("Shown").SetTag(tag);
    }
  }
  /// The groups drawn at full size.
  std::vector<int> Visible() const {
    std::vector<int> groups;
    for (int g = 0; g < 4; ++g) {
      const auto tagged = Scene::Current().FindTagged("G" + std::to_string(g));
      // A scale of 1 marks a group as shown, and the first of its two objects speaks for both.
      if (tagged[0]->GetTransform().LocalScale().x == 1) groups.push_back(g);
    }
    return groups;
  }

  // As a member, the scene is built before the constructor body asks for Scene::Current().
  BareScene scene;
};

TEST_F(ShowOff, ShowsOneGroupAtATimeNeverTheSameTwice) {
  auto& manager = scene.Add<ShowOffManager>([](ShowOffManager& m) {
    m.OnScreenObjects = {"G0", "G1", "G2", "G3"};
  });
  scene.Frame();
  EXPECT_TRUE(Visible().empty());
  ASSERT_EQ(manager.co.size(), 2u);
  // If each call could repeat the last group with a chance of 1 in 4, forty calls without a repeat
  // would have a chance of about 0.00001.
  for (int i = 0; i < 40; ++i) {
    const int before = manager.rd;
    manager.show();
    EXPECT_NE(manager.rd, before);
    EXPECT_THAT(Visible(), ElementsAre(manager.rd));
  }

  manager.randomShow();
  int switches = 0;
  // These are 600 frames, ten seconds at 60 a second, and at least five switches are wanted, or
  // one every two seconds on average.
  for (int last = manager.rd, frame = 0; frame < 60 * 10; ++frame) {
    scene.Frame();
    if (manager.rd != last) ++switches, last = manager.rd;
  }
  EXPECT_GT(switches, 4);
}

TEST_F(ShowOff, FewerThanFourGroupsNeitherCrashNorHang) {
  for (auto tags : {std::vector<std::string>{}, {"G2"}, {"G0", "G1", "G2"}}) {
    auto& manager = scene.Add<ShowOffManager>([&](ShowOffManager& m) { m.OnScreenObjects = tags; });
    scene.Frame();
    for (int i = 0; i < 10; ++i) manager.show();
    // With no tags the bound is still 1, so 0 remains allowed; with three tags the value has to
    // stay below 3.
    EXPECT_LT(manager.rd, std::max<int>(1, tags.size()));
    manager.randomShow();
    scene.Step(3);
    manager.Object().Destroy();
    scene.Frame();
  }
}

}  // namespace
}  // namespace lumo
