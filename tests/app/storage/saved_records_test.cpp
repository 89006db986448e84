/*
 * Saves records to the preferences and reads them back, by two routes. UserData holds several
 * records and writes each under a key of its own, while a record derived straight from
 * StorageDataBase goes under one shared key. What comes back must therefore have passed through
 * the stored text, not through the objects in memory.
 */
#include <gmock/gmock.h>

#include "app/storage/storage_data_base.h"
#include "app/storage/user_data.h"
#include "engine/io/preferences.h"
#include "support/bare_scene.h"
#include "support/log_capture.h"

namespace lumo {
namespace {

// Fields gives each value the name it has in the stored JSON, so renaming one here changes the
// text expected below.
struct Shared : framework::StorageDataBase {
  int level = 0;
  void Fields(auto& field) { field("level", level); }
};

TEST(SavedRecords, TheFrameworksRecordsEachKeepTheirOwnKey) {
  BareScene scene;
  UserData& data = scene.Add<UserData>();
  data.LoadData();
  ASSERT_TRUE(data.genericData && data.settingData && data.inventoryData);
  EXPECT_TRUE(data.settingData->IsSoundActive);
  EXPECT_EQ(data.upgradeData->LevelUpgradeCoin, 1);

  std::vector<int> heard;
  data.genericData->coin = 4;
  data.genericData->onCoinChanged = [&](int coin) { heard.push_back(coin); };
  // The balance stops at zero: 4 - 10 reports 0, and adding 3 then reports 3.
  data.genericData->AddCoin(-10);
  data.genericData->AddCoin(3);
  EXPECT_THAT(heard, testing::ElementsAre(0, 3));
  data.inventoryData->UnlockItem("gun");
  // Unlocking twice stores the item twice; the list does not drop duplicates.
  data.inventoryData->UnlockItem("gun");
  data.settingData->IsRemoveAds = true;
  data.SaveData();

  for (const char* key : {"framework_generic", "framework_session", "framework_upgrade",
                          "framework_inventory", "framework_setting"}) {
    EXPECT_TRUE(Preferences::Has(key)) << key;
  }
  UserData& again = scene.Add<UserData>();
  again.LoadData();
  EXPECT_EQ(again.genericData->coin, 3);
  EXPECT_THAT(again.inventoryData->unlockedItem, testing::ElementsAre("gun", "gun"));
  EXPECT_TRUE(again.settingData->IsRemoveAds);
}

TEST(SavedRecords, TheSharedKeyGivesNothingWhenAbsentOrUnreadable) {
  BareScene scene;
  LogCapture log;
  EXPECT_FALSE(Shared::LoadData<Shared>());
  Shared record;
  record.level = 7;
  record.SaveData<Shared>();
  EXPECT_EQ(Preferences::GetString("StorageData"), R"({"level":7})");
  EXPECT_EQ(Shared::LoadData<Shared>()->level, 7);

  // Text that cannot be parsed yields no record, but it is copied under a second key and logged
  // once, so the data is not lost.
  Preferences::SetString("StorageData", "{level");
  EXPECT_FALSE(Shared::LoadData<Shared>());
  EXPECT_EQ(Preferences::GetString("StorageData.unreadable"), "{level");
  EXPECT_EQ(log.Count("StorageData.unreadable"), 1);
}

}  // namespace
}  // namespace lumo
