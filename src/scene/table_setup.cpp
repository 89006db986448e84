#include "scene/table_setup.h"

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
#include "engine/io/settings.h"
#include "engine/object/scene_object.h"

namespace lumo {

namespace {

template <class Table>
ConfigData Entry(const std::string& name) {
  const std::string url = Settings::String("tables." + name + ".url");
  return {name, Table::LoadDataFromAssetPath("tables/" + name + ".csv"), url, url,
          Settings::Int("tables." + name + ".version")};
}

}  // namespace

void AddConfigManager(SceneObject& object) {
  auto& manager = object.Add<ConfigManager>();
  manager.isUsingCloud = Settings::Bool("tables.isUsingCloud");
  manager.isForceDownload = Settings::Bool("tables.isForceDownload");
  manager.listCofData = {
      Entry<LevelDataVXLCollection>("levels"),
      Entry<SongDataVXLCollection>("songs"),
      Entry<SkinDataCollection>("skins"),
      Entry<TabDataCollection>("tabs"),
      Entry<LuckyWheelDataCollection>("lucky_wheel"),
      Entry<DailyRewardDataCollection>("daily_reward"),
      Entry<LocalCharDataCollection>("local_characters"),
      Entry<PvPEnemyDataCollection>("pvp_enemies"),
      Entry<BotNameDataCollection>("bot_names"),
      Entry<CharacterDataCollection>("character_data"),
      Entry<SongDataCollection>("song_data"),
  };

  auto& tool = object.Add<ContentToolManager>();
  tool.isEnableContentTool = Settings::Bool("contentTool.isEnableContentTool");
  tool.isUseGoogleDrive = Settings::Bool("contentTool.isUseGoogleDrive");
  tool.contentURL = Settings::String("contentTool.contentURL");
  object.Add<GoogleDriveContent>().folderID = Settings::String("contentTool.folderID");
}

}  // namespace lumo
