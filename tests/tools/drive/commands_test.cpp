/*
 * Feeds whole command lines to RunCommand against a real Driver and checks the JSON replies. The
 * first test plays one script in order on one driver, so later lines depend on the state that
 * earlier ones left, and then plays it again on a new driver to compare the replies as text. The
 * second checks the picture that a shot writes.
 */
#include "drive/commands.h"

#include <gtest/gtest.h>

#include "drive/driver.h"
#include "engine/io/files.h"
#include "support/temp_dir.h"

namespace lumo {
namespace {

// A first play, from launch to the count-in, with the mistakes a script might make on the way.
constexpr std::string_view kScript[] = {
    "wait UIGameplay 30",
    "click EditorBinding_StartCountDownSong",
    "click Nowhere",
    "click EditorBinding_StartCountDownSong 7",
    "step 1",
    "key down left",
    "frame 0.02",
    "key up left",
    "step -1",
    "step soon",
    "key down sideways",
    "touch down 1 270",
    "fly",
    "pref lumo.nothing",
    "state",
};

std::vector<std::string> Play() {
  Driver driver;
  std::vector<std::string> replies;
  for (const std::string_view line : kScript) replies.push_back(RunCommand(driver, line).Dump());
  return replies;
}

TEST(DriveCommands, EachGetsOneReplyThatSaysWhatWentWrongAndRunsRepeatThemselves) {
  const std::vector<std::string> replies = Play();
  ASSERT_EQ(replies.size(), std::size(kScript));
  using Expected = std::pair<std::string_view, std::string_view>;
  // Pairs a script line with a piece of its error. A script line not listed here has to succeed.
  // "touch down 1 270" reads finger 1 and x 270, then finds no word for y.
  const Expected errors[] = {
      {"click Nowhere", "Nowhere 0 is missing"},
      {"click EditorBinding_StartCountDownSong 7", "is missing"},
      {"step -1", "seconds run from 0"},
      {"step soon", "bad number: soon"},
      {"key down sideways", "expected one of"},
      {"touch down 1 270", "incomplete"},
      {"fly", "unknown command: fly"},
  };
  for (size_t i = 0; i < replies.size(); ++i) {
    const Json reply = Json::Parse(replies[i]);
    // A reply is one line of output, so a line break inside it would split it in two.
    EXPECT_EQ(replies[i].find('\n'), std::string::npos);
    const auto error = std::ranges::find(errors, kScript[i], &Expected::first);
    if (error == std::end(errors)) {
      EXPECT_TRUE(reply["ok"].AsBool()) << kScript[i] << ": " << replies[i];
    } else {
      EXPECT_FALSE(reply["ok"].AsBool()) << kScript[i];
      EXPECT_NE(reply["error"].AsString().find(error->second), std::string::npos) << replies[i];
    }
  }
  // Reply 13 belongs to "pref lumo.nothing", counting from 0; a line added to the script before it
  // shifts this index.
  EXPECT_TRUE(Json::Parse(replies[13])["value"].IsNull());
  const Json state = Json::Parse(replies.back());
  EXPECT_EQ(state["screens"].AsArray().at(0).AsString(), "UIGameplay");
  EXPECT_EQ(state["faults"].AsInt(), 0);
  EXPECT_FALSE(state["song"].IsNull());

  // The second driver starts from the same default seed and clock in a new folder, so even the
  // reported time and notes must match.
  EXPECT_EQ(Play(), replies);
}

TEST(DriveCommands, AShotIsAPictureOfTheScreen) {
  TempDir folder;
  Driver driver;
  const std::string file = (folder / "first.png").string();
  EXPECT_TRUE(RunCommand(driver, "shot " + file)["ok"].AsBool());
  const std::optional<Bitmap> shot = Bitmap::Decode(*files::Read(file));
  ASSERT_TRUE(shot);
  EXPECT_EQ(shot->width, 540);
  EXPECT_EQ(shot->height, 960);
  // Under a file, no folder can be made.
  const std::string blocked = (folder / "first.png/second.png").string();
  EXPECT_FALSE(RunCommand(driver, "shot " + blocked)["ok"].AsBool());
}

}  // namespace
}  // namespace lumo
