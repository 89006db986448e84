/*
 * Turns one list of table names into what the config manager needs: a name gives the CSV path, the
 * settings keys and, by its place in the list, the type that reads the file. TableSettingRules
 * describes the settings; AddConfigManager reads them, loads the tables and hands the entries over
 * in slot order. Adding or moving a table means changing the name list and the type list in
 * AddConfigManager together.
 */
#include "scene/table_setup.h"

#include <array>

#include "content/config_manager.h"
#include "content/tables/battle_tables.h"
#include "content/tables/character_tables.h"
#include "content/tables/level_table.h"
#include "content/tables/reward_tables.h"
#include "content/tables/skin_table.h"
#include "content/tables/song_data_table.h"
#include "content/tables/song_table.h"
#include "content/tables/tab_table.h"
#include "content/tools/content_tool_manager.h"
#include "content/tools/google_drive_content.h"
#include "engine/core/faults.h"
#include "engine/core/log.h"
#include "engine/io/assets.h"
#include "engine/io/settings.h"
#include "engine/object/scene_object.h"

namespace lumo {

namespace {

// By their files, in the order of their slots.
constexpr std::array<std::string_view, 11> kTableNames = {
    "levels",           "songs",       "skins",     "tabs",           "lucky_wheel", "daily_reward",
    "local_characters", "pvp_enemies", "bot_names", "character_data", "song_data"};
// The tables that nothing shows or plays from: the game goes on without them.
constexpr std::string_view kSpareTables[] = {"character_data", "song_data"};

/// A shipped table that cannot be used ends the launch, unless it is spare.
void CheckShipped(std::string_view name, const std::string& file, const ConfigTable& table) {
  // A table with no entries is treated like a missing file; only the wording of the problem
  // differs.
  if (table.Count() > 0) return;
  const std::string problem = Assets::Exists(file) ? table.Unusable() : "there is no such file";
  const std::string line = fmt::format("{}: {}", Assets::Path(file).string(), problem);
  if (std::ranges::count(kSpareTables, name) == 0) Faults::Fatal(line);
  Log::Warning("{}; the game goes on without it", line);
}

// Loads and checks the table before its settings are read. For "levels" the file is
// tables/levels.csv and the keys are tables.levels.url and tables.levels.version.
template <class Table>
ConfigData Entry(std::string_view name) {
  const std::string file = fmt::format("tables/{}.csv", name);
  const std::shared_ptr<Table> table = Table::LoadDataFromAssetPath(file);
  CheckShipped(name, file, *table);
  const std::string key = fmt::format("tables.{}.", name);
  const std::string url = Settings::String(key + "url");
  return {std::string(name), table, url, url, Settings::Int(key + "version")};
}

template <class... Table>
std::vector<ConfigData> Entries() {
  // This compares only the counts, not the order, so each type must stand in the slot of its name:
  // LevelDataVXLCollection in slot 0 for "levels", SongDataCollection in slot 10 for "song_data".
  static_assert(sizeof...(Table) == kTableNames.size());
  size_t slot = 0;
  // A braced list is filled from left to right.
  return {Entry<Table>(kTableNames[slot++])...};
}

}  // namespace

// Three rules for the manager and three for each of the 11 names make 36. A section's own rule
// comes before those of its keys.
std::vector<Settings::Rule> TableSettingRules() {
  using Kind = Settings::Kind;
  std::vector<Settings::Rule> rules{{"tables", Kind::Section},
                                    {"tables.isUsingCloud", Kind::Flag},
                                    {"tables.isForceDownload", Kind::Flag}};
  for (const std::string_view name : kTableNames) {
    const std::string key = fmt::format("tables.{}", name);
    rules.push_back({key, Kind::Section});
    rules.push_back({key + ".url", Kind::Text});
    rules.push_back(Settings::WholeNumber(key + ".version"));
  }
  return rules;
}

void AddConfigManager(SceneObject& object) {
  auto& manager = object.Add<ConfigManager>();
  manager.isUsingCloud = Settings::Bool("tables.isUsingCloud");
  manager.isForceDownload = Settings::Bool("tables.isForceDownload");
  manager.listCofData =
      Entries<LevelDataVXLCollection, SongDataVXLCollection, SkinDataCollection, TabDataCollection,
              LuckyWheelDataCollection, DailyRewardDataCollection, LocalCharDataCollection,
              PvPEnemyDataCollection, BotNameDataCollection, CharacterDataCollection,
              SongDataCollection>();

  auto& tool = object.Add<ContentToolManager>();
  tool.isEnableContentTool = Settings::Bool("contentTool.isEnableContentTool");
  tool.isUseGoogleDrive = Settings::Bool("contentTool.isUseGoogleDrive");
  tool.contentURL = Settings::String("contentTool.contentURL");
  object.Add<GoogleDriveContent>().folderID = Settings::String("contentTool.folderID");
}

}  // namespace lumo
