/*
 * Exercises what the engine keeps on disk: joined paths, whole files, JSON settings and a
 * preferences database. Each test works in its own temporary folder and reads the captured log to
 * see that failures are reported. Preferences are checked by ending the run and opening the same
 * file again, so only what reached the disk can pass.
 */
#include <gmock/gmock.h>

#include "engine/core/faults.h"
#include "engine/core/run.h"
#include "engine/io/files.h"
#include "engine/io/paths.h"
#include "engine/io/preferences.h"
#include "engine/io/settings.h"
#include "support/bare_scene.h"
#include "support/log_capture.h"
#include "support/temp_dir.h"

namespace lumo {
namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;

struct Storage : testing::Test {
  // Stands in for quitting and starting again. Preferences that were not flushed are lost here.
  void Relaunch() {
    EndRun();
    ASSERT_TRUE(Preferences::Open(file));
  }

  // Must come before file, whose initializer uses it.
  TempDir folder;
  const fs::path file = folder / "preferences.db";
  BareScene scene;
  LogCapture log;
};

TEST_F(Storage, AJoinedPathCannotLeaveItsFolder) {
  EXPECT_EQ(Paths::Join("/data", "a/./b..c"), "/data/a/b..c");
  // The s suffix keeps the zero byte inside "a\0b"; a plain literal would end at it and test only
  // "a".
  for (const std::string& name : {""s, "."s, ".."s, "../x"s, "a/../../x"s, "/etc/x"s, "a\0b"s}) {
    EXPECT_FALSE(Paths::Join("/data", name)) << name;
  }
  // "plain" is a file, so no folder can be made beneath it.
  EXPECT_FALSE(Paths::SetData(folder.Write("plain", "") / "data"));
  EXPECT_FALSE(Paths::SetAssets(folder / "missing"));
}

TEST_F(Storage, AFailedWriteIsReportedAndLeavesNoDraft) {
  ASSERT_TRUE(files::Write(folder / "new/file", "a\0b"s));
  EXPECT_EQ(files::Read(folder / "new/file"), "a\0b"s);
  // The file holds three bytes, one more than the limit given here. /dev/zero has no end, so
  // reading it must be refused and not run on.
  EXPECT_FALSE(files::Read(folder / "new/file", 2));
  EXPECT_FALSE(files::Read("/dev/zero"));

  EXPECT_FALSE(files::Write(folder / "new", "over a folder"));
  EXPECT_EQ(log.Count("Cannot write"), 1);
  // Only the folder "new" may remain; a leftover draft of the failed write would count as a second
  // entry.
  EXPECT_EQ(std::distance(fs::directory_iterator(folder.Path()), {}), 1);
}

TEST_F(Storage, SettingsFallBackAndOverridesSurviveALoad) {
  folder.Write("settings.json", R"({"a": {"n": 3, "list": ["x"], "text": "t"}})");
  // Set before any settings are read, and it still wins over the file's "t" once SetAssets has
  // loaded them.
  Settings::Override("a.text", "mine");
  ASSERT_TRUE(Paths::SetAssets(folder.Path()));
  EXPECT_EQ(Settings::Int("a.n"), 3);
  EXPECT_EQ(Settings::String("a.text"), "mine");
  EXPECT_THAT(Settings::Strings("a.list"), testing::ElementsAre("x"));
  // a.n is a number with nothing beneath it, so the fallback is returned.
  EXPECT_EQ(Settings::Int("a.n.deeper", 7), 7);
  EXPECT_EQ(Settings::Int("a.list", 7), 7);
  EXPECT_EQ(log.Count("The setting a.list is ignored"), 1);

  folder.Write("settings.json", "{");
  EXPECT_THROW(Settings::Load(), JsonError);
}

TEST_F(Storage, ASettingThatBreaksItsRuleEndsTheRunNamingTheKey) {
  using Kind = Settings::Kind;
  // A star stands for any key at its level. The trailing 0 is the lowest value allowed, which is
  // why -0.5 is refused below.
  const Settings::Rule rules[] = {{"a", Kind::Section},
                                  Settings::WholeNumber("a.n"),
                                  {"a.seconds", Kind::Number, 0},
                                  {"c.*", Kind::Section},
                                  {"b.*.on", Kind::Flag}};
  // Passing cases show what is tolerated: absent keys, 3.0 as a whole number, and b.flag, which is
  // no object and so has no "on" to check. 2147483648 is one more than an int holds.
  const struct {
    const char* json;
    const char* said;  // Empty when the settings pass.
  } cases[] = {
      {R"({"a": {"n": 3.0, "seconds": 0}, "b": {"x": {"on": true}, "flag": 1}, "c": {"x": {}}})",
       ""},
      {R"({"other": "anything"})", ""},
      {R"({"a": {"n": 2147483648}})", "a.n must be a whole number from -2147483648 to 2147483647"},
      {R"({"a": {"seconds": -0.5}})", "a.seconds must be a number from 0 to"},
      {R"({"c": {"late": 4}})", "c.late must be an object of settings in braces, not 4"},
      {R"({"b": {"x": {"on": "true"}}})", R"(b.x.on must be true or false, not "true")"},
      {R"({"a": [1, 2]})", "settings.json: a must be an object"},
  };
  ASSERT_TRUE(Paths::SetAssets(folder.Path()));
  for (const auto& [json, said] : cases) {
    folder.Write("settings.json", json);
    Settings::Load();
    if (*said == 0) {
      EXPECT_NO_THROW(Settings::Check(rules)) << json;
    } else {
      EXPECT_THAT([&] { Settings::Check(rules); },
                  testing::ThrowsMessage<FatalError>(testing::HasSubstr(said)))
          << json;
      EXPECT_EQ(log.Count(said), 1) << json;
    }
  }
}

TEST_F(Storage, FlushedPreferencesSurviveWithTheirKinds) {
  // Quotes, SQL, a zero byte and a non-ASCII letter, used as both key and value, must be stored as
  // plain data.
  const std::string awkward = "'); DROP TABLE preferences; --\0é"s;
  Relaunch();
  Preferences::SetString(awkward, awkward);
  Preferences::SetString("digits", "12");
  Preferences::SetInt("int", -5);
  Preferences::SetFloat("float", 2);
  Preferences::SetInt("doomed", 1);
  ASSERT_TRUE(Preferences::Flush());
  // Already flushed once, so the second flush has to remove it from the file too.
  Preferences::Delete("doomed");
  ASSERT_TRUE(Preferences::Flush());
  Preferences::SetInt("unflushed", 1);

  Relaunch();
  EXPECT_EQ(Preferences::GetString(awkward), awkward);
  EXPECT_EQ(Preferences::GetString("digits"), "12");
  // A string of digits stays a string: asking for an int gives the fallback 9, not 12.
  EXPECT_EQ(Preferences::GetInt("digits", 9), 9);
  EXPECT_EQ(Preferences::GetInt("int"), -5);
  EXPECT_EQ(Preferences::GetFloat("float"), 2);
  EXPECT_FALSE(Preferences::Has("doomed") || Preferences::Has("unflushed"));

  Preferences::DeleteAll();
  ASSERT_TRUE(Preferences::Flush());
  Relaunch();
  EXPECT_FALSE(Preferences::Has("int"));
}

TEST_F(Storage, EachDamagedPreferenceFileIsSetAside) {
  const std::string garbage(2000, 'x');
  folder.Write(file, garbage);
  Relaunch();
  Preferences::SetString("long", std::string(50000, 'v'));
  ASSERT_TRUE(Preferences::Flush());
  // The stored value alone is 50000 characters, so keeping 20000 bytes cuts the database short.
  const std::string cut = folder.Read(file).substr(0, 20000);
  folder.Write(file, cut);

  Relaunch();
  EXPECT_FALSE(Preferences::Has("long"));
  EXPECT_EQ(folder.Read("preferences.db.damaged"), garbage);
  // The second damaged file gets a new name, so the first one set aside is not overwritten.
  EXPECT_EQ(folder.Read("preferences.db.damaged2"), cut);
  EXPECT_EQ(log.Count("set aside"), 2);
}

TEST_F(Storage, AFailedFlushIsReportedAndTriedAgain) {
  Relaunch();
  Preferences::SetInt("coin", 5);
  // Takes the folder away so that saving fails. The change must stay pending, since the next Flush
  // has to write it without another SetInt.
  fs::remove_all(folder.Path());
  EXPECT_FALSE(Preferences::Flush());
  EXPECT_EQ(log.Count("Cannot save the preferences"), 1);

  fs::create_directory(folder.Path());
  EXPECT_TRUE(Preferences::Flush());
  Relaunch();
  EXPECT_EQ(Preferences::GetInt("coin"), 5);
}

}  // namespace
}  // namespace lumo
