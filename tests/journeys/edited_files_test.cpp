// A person who adds a song edits the tables and the settings by hand. Whatever mistake they make,
// the game either goes on or ends at launch with one line that names the file and the row or key.
#include <fstream>
#include <sstream>

#include <gmock/gmock.h>

#include "drive/driver.h"
#include "engine/core/faults.h"
#include "engine/io/paths.h"
#include "support/temp_dir.h"

namespace lumo {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

/// The built assets, but for tables and settings of the test's own.
fs::path EditableAssets(const TempDir& folder) {
  const fs::path assets = folder / "assets";
  fs::create_directories(assets);
  for (const fs::directory_entry& entry : fs::directory_iterator(Paths::Assets())) {
    const fs::path name = entry.path().filename();
    // The tables and settings are real copies because the edits write to them. The rest is linked,
    // which keeps a fresh folder for each launch cheap, while no edit can reach the built assets.
    if (name == "tables" || name == "settings.json") {
      fs::copy(entry.path(), assets / name, fs::copy_options::recursive);
    } else {
      fs::create_directory_symlink(entry.path(), assets / name);
    }
  }
  return assets;
}

std::string Read(const fs::path& file) {
  // Binary mode keeps the line ends as they are, so a file written back differs by the edit alone.
  std::ifstream stream(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(stream), {}};
}

void Write(const fs::path& file, std::string_view text) {
  std::ofstream(file, std::ios::binary) << text;
}

/// Each line of a table, edited.
void EditLines(const fs::path& file, const std::function<void(std::string&)>& edit) {
  // getline drops the line break, so one is added after each line, the last included. A break that
  // an edit puts inside a line becomes a real one in the file, and an empty file stays empty.
  std::istringstream lines(Read(file));
  std::string text;
  for (std::string line; std::getline(lines, line);) {
    edit(line);
    text += line + "\n";
  }
  Write(file, text);
}

// Replaces one value and rebuilds the objects around it, one level for each call. For
// "gameplay.ONE_STAR" the dot is at 8, so the key is "gameplay" and the inner call gets
// "ONE_STAR". That has no dot, so the whole of it is the key and the value is set there.
Json With(Json parent, std::string_view path, const Json& value) {
  const size_t dot = path.find('.');
  const std::string_view key = path.substr(0, dot);
  parent.Set(key, dot == path.npos ? value : With(parent[key], path.substr(dot + 1), value));
  return parent;
}

/// Sets the value at a dotted path of settings.json to that JSON text.
std::function<void(const fs::path&)> Setting(std::string_view path, std::string_view value) {
  // The edit runs long after Setting has returned, so the lambda owns its two texts and holds no
  // views of the caller's.
  return [path = std::string(path), value = std::string(value)](const fs::path& assets) {
    const Json settings = Json::Parse(Read(assets / "settings.json"));
    // The value is parsed as JSON, so a text has to bring its own quotes, while -4e12 goes in as a
    // number.
    Write(assets / "settings.json", With(settings, path, Json::Parse(value)).Dump(2));
  };
}

// A stored record whose first play is over. With it the game opens on the main menu; without it a
// new player goes straight into gameplay, so the two take different ways through the launch.
const std::pair<std::string, std::string> kReturning{"StorageData",
                                                     R"({"isFirstTimePlay": false})"};

struct Player {
  const char* name;
  std::vector<std::pair<std::string, std::string>> preferences;
};
const Player kPlayers[] = {{"a new player", {}}, {"a returning player", {kReturning}}};

// Each case is an edit of a fresh copy of the assets and the pieces that the error must contain.
// Pieces are enough where the full line would depend on the length of the table.
TEST(EditedFiles, AMistakeWhereTheGameCannotDoWithoutEndsTheLaunchWithALineThatSaysWhere) {
  const struct {
    const char* mistake;
    std::function<void(const fs::path&)> edit;
    std::vector<std::string> said;
  } cases[] = {
      {"a short row at the end of the levels",
       [](const fs::path& assets) {
         Write(assets / "tables/levels.csv", Read(assets / "tables/levels.csv") + "2042,3,1\n");
       },
       {"tables/levels.csv: line ", ": Too few fields (3 of 22) in the row that begins 2042"}},
      {"a short song row",
       [](const fs::path& assets) {
         EditLines(assets / "tables/songs.csv", [](std::string& line) {
           if (line.starts_with("3,")) line = "3,Harbor Skip,VXLOriginal";
         });
       },
       {"tables/songs.csv: line 5: Too few fields (3 of 9)"}},
      {"an empty song table",
       [](const fs::path& assets) { Write(assets / "tables/songs.csv", ""); },
       {"tables/songs.csv: it has no rows"}},
      {"a skin table of its headers alone",
       [](const fs::path& assets) {
         Write(assets / "tables/skins.csv", "SkinType,SkinID\nstring,string\n");
       },
       {"tables/skins.csv: it has no records"}},
      {"a missing column",
       [](const fs::path& assets) {
         // The headers lose their last cell too, yet the row is still measured against 5 fields,
         // so the expected count does not come from the file. Each line needs a comma here,
         // because erase throws when rfind finds none.
         EditLines(assets / "tables/tabs.csv",
                   [](std::string& line) { line.erase(line.rfind(',')); });
       },
       {"tables/tabs.csv: line 3: Too few fields (4 of 5)"}},
      {"a quoted cell over a line break",
       [](const fs::path& assets) {
         EditLines(assets / "tables/lucky_wheel.csv", [](std::string& line) {
           if (line.starts_with("4,")) line = "4,\"20\n0\",5";
         });
       },
       {"tables/lucky_wheel.csv: line 6: Too few fields (2 of 3)", "quoted or not"}},
      {"a missing table",
       [](const fs::path& assets) { fs::remove(assets / "tables/bot_names.csv"); },
       {"tables/bot_names.csv: there is no such file"}},
      {"a character that the game does not have",
       [](const fs::path& assets) {
         const fs::path table = assets / "tables/local_characters.csv";
         // This row has both of its fields, so it is the unknown name that must stop the launch.
         Write(table, Read(table) + "Heron,heron\n");
       },
       {"tables/local_characters.csv: line ", "Heron"}},
      {"a tuning value of letters",
       Setting("gameplay.ONE_STAR", R"("a third")"),
       {"settings.json: gameplay.ONE_STAR must be a number", R"(not "a third")"}},
      {"a whole number out of range",
       Setting("gameplay.TIME_TO_NEXT_FREE_SPIN", "-4e12"),
       {"settings.json: gameplay.TIME_TO_NEXT_FREE_SPIN must be a whole number from -2147483648 "
        "to 2147483647, not -4"}},
      {"a fraction for a whole number",
       Setting("network.pingStrikes", "2.5"),
       {"network.pingStrikes must be a whole number"}},
      {"a number beyond any float",
       Setting("gameplay.BAD_OFFSET", "1e300"),
       {"gameplay.BAD_OFFSET must be a number from"}},
      {"a section of the wrong kind",
       Setting("remoteConfig", "[]"),
       {"settings.json: remoteConfig must be an object of settings in braces, not []"}},
      {"a switch written as a word",
       Setting("tables.isUsingCloud", R"("yes")"),
       {"tables.isUsingCloud must be true or false"}},
      {"a text where a list goes",
       Setting("network.pingTargets", R"("127.0.0.1")"),
       {"network.pingTargets must be a list of texts"}},
      {"a provider's switch as a number",
       Setting("ads.providerSettings.IronSource.is_banner_active", "1"),
       {"ads.providerSettings.IronSource.is_banner_active must be true or false, not 1"}},
  };
  for (const auto& [mistake, edit, said] : cases) {
    for (const Player& player : kPlayers) {
      SCOPED_TRACE(fmt::format("{}, for {}", mistake, player.name));
      TempDir folder;
      DriveOptions options{.preferences = player.preferences};
      options.host.assetsDir = EditableAssets(folder);
      options.host.dataDir = folder / "data";
      // The edit belongs between the copying of the assets and the launch, which reads them.
      edit(options.host.assetsDir);

      std::string stop;
      try {
        Driver driver(options);
        // The first step is inside the try as well, so an error that appears only once the game
        // runs still counts as a failed launch.
        driver.Step(1);
      } catch (const FatalError& error) {
        stop = error.what();
      }
      // An empty text is a substring of every text, so the log check below would pass without an
      // error to look for. The case is failed here and the loop goes on to the next player.
      if (stop.empty()) {
        ADD_FAILURE() << "the launch went on";
        continue;
      }
      EXPECT_THAT(stop, HasSubstr((folder / "assets").string()));
      // The whole error has to fit on one line, even where the mistake itself contains a line
      // break.
      EXPECT_EQ(stop.find('\n'), stop.npos);
      for (const std::string& piece : said) EXPECT_THAT(stop, HasSubstr(piece));
      // The log keeps the same line for whoever asks why the game would not start.
      EXPECT_THAT(Read(folder / "data/lumo.log"), HasSubstr(stop));
    }
  }
}

TEST(EditedFiles, ATableThatNothingShowsCanBeMistakenAndTheGameGoesOn) {
  for (const Player& player : kPlayers) {
    SCOPED_TRACE(player.name);
    TempDir folder;
    DriveOptions options{.preferences = player.preferences};
    options.host.assetsDir = EditableAssets(folder);
    options.host.dataDir = folder / "data";
    const fs::path table = options.host.assetsDir / "tables/character_data.csv";
    Write(table, Read(table) + "Owl\n");
    {
      // The inner block ends the game before its log is read.
      Driver driver(options);
      driver.Wait(player.preferences.empty() ? "UIGameplay" : "UIMainMenu", 30);
      // The mistake is told in the log alone and must not count as a fault of the game.
      EXPECT_EQ(Faults::Count(), 0) << Faults::Last();
    }
    EXPECT_THAT(Read(folder / "data/lumo.log"),
                HasSubstr("tables/character_data.csv: line 14: Too few fields (1 of 2) in the row "
                          "that begins Owl; the game goes on without it"));
  }
}

}  // namespace
}  // namespace lumo
