/*
 * Runs the refresh of a data table against a local HTTP server and checks which copy wins: the
 * shipped one, the one in the cache or the one on the server. Refresh rebuilds the entry, starts
 * InitConfig and steps the scene until isInitial is set; Amounts then tells what table is in use
 * and Cached what lies on disk. The cache files last from one Refresh to the next within a test,
 * so the order of the calls matters. The last test covers how tables are found and replaced by
 * class.
 */
#include "content/config_manager.h"

#include <gmock/gmock.h>

#include "app/download_file_util.h"
#include "app/internet_connection_handler.h"
#include "content/tables/reward_tables.h"
#include "content/tables/tab_table.h"
#include "engine/io/network.h"
#include "engine/io/paths.h"
#include "support/http_server.h"
#include "support/step_until.h"
#include "support/temp_dir.h"

namespace lumo {
namespace {

using namespace std::string_literals;

constexpr std::string_view kShipped = "Day,Amount\nint,int\n1,100\n";
constexpr std::string_view kNewer = "Day,Amount\nint,int\n1,200\n2,300\n";
// The octal escape is 13, the first and lowest of four bytes. The s suffix keeps the zero bytes,
// at which a plain C string would end.
const std::string kStamp13 = "\15\0\0\0"s;

struct TableRefreshThreaded : testing::Test {
  TableRefreshThreaded() {
    Paths::SetData(folder / "data");
    scene.Add<InternetConnectionHandler>();
  }
  // The offline switch is global and a failed assertion can leave a test early, so it is put back
  // here for the tests that follow.
  ~TableRefreshThreaded() override { Network::SetOffline(false); }

  /// Puts back the shipped table, then runs the refresh to its end and lets the cache be written.
  void Refresh(int versionNum = 12) {
    shipped = DailyRewardDataCollection::LoadDataFromAssetPath("");
    shipped->SetDataFromText(kShipped);
    const std::string url = server.Url("/tables/daily_reward.csv");
    manager.listCofData = {{"daily_reward", shipped, url, url, versionNum}};
    manager.isInitial = false;
    manager.StartRoutine(manager.InitConfig());
    ASSERT_TRUE(StepUntil(scene, [&] { return manager.isInitial; }));
    scene.Step(2);
  }
  /// The amount of each day, or "shipped" when the table was not replaced.
  std::string Amounts() const {
    const auto* table = manager.GetConfig<DailyRewardDataCollection>();
    if (table == shipped.get()) return "shipped";
    std::string amounts;
    for (const DailyRewardDataData& day : *table) amounts += std::to_string(day.Amount) + " ";
    return amounts;
  }
  int TableHits() const { return server.Hits("/tables/daily_reward.csv"); }
  std::string Cached() const {
    return folder.Read("data/daily_reward") + "|" + folder.Read("data/daily_rewardver");
  }

  TempDir folder;
  HttpServer server;
  BareScene scene;
  DownloadFileUtil& downloads = scene.Add<DownloadFileUtil>();
  ConfigManager& manager =
      scene.Add<ConfigManager>([](ConfigManager& tables) { tables.isUsingCloud = true; });
  std::shared_ptr<DailyRewardDataCollection> shipped;
};

TEST_F(TableRefreshThreaded, ATableIsFetchedOnlyWhenItsVersionFileIsNewer) {
  server.Serve("/tables/daily_reward.csv", std::string(kNewer));
  // The entry has version 12, so the server must offer a higher number. None of these does: the
  // same version, also with a zero-width space and a line end after it, a word, a failed answer
  // and a negative number.
  for (const auto& [answer, status] : {std::pair{"12"s, 200},
                                       {"12\u200B\r\n"s, 200},
                                       {"eleven"s, 200},
                                       {"13"s, 404},
                                       {"-13"s, 200}}) {
    server.Serve("/tables/daily_reward.ver.csv", answer, status);
    Refresh();
    EXPECT_EQ(Amounts(), "shipped") << answer;
  }
  Network::SetOffline(true);
  server.Serve("/tables/daily_reward.ver.csv", "13");
  Refresh();
  EXPECT_EQ(Amounts(), "shipped");
  EXPECT_EQ(TableHits(), 0);
  Network::SetOffline(false);

  server.Serve("/tables/daily_reward.ver.csv", " \u200B13\n");
  Refresh();
  EXPECT_EQ(Amounts(), "200 300 ");
  EXPECT_EQ(Cached(), std::string(kNewer) + "|" + kStamp13);

  // The copy in the cache now serves, until the version moves on.
  server.Serve("/tables/daily_reward.csv", "Day,Amount\nint,int\n1,400\n");
  // The stamp on disk is 13 and so is the server's version, so the table is not fetched again and
  // the new text goes unseen. With 13 shipped as well, the cached copy is no longer newer and the
  // shipped table is used; 14 then leads to the second fetch.
  Refresh();
  EXPECT_EQ(Amounts(), "200 300 ");
  EXPECT_EQ(TableHits(), 1);
  Refresh(13);
  EXPECT_EQ(Amounts(), "shipped");
  server.Serve("/tables/daily_reward.ver.csv", "14");
  Refresh();
  EXPECT_EQ(Amounts(), "400 ");
  EXPECT_EQ(TableHits(), 2);
}

TEST_F(TableRefreshThreaded, ForcingADownloadBypassesTheCache) {
  folder.Write("data/daily_reward", kNewer);
  folder.Write("data/daily_rewardver", kStamp13);
  server.Serve("/tables/daily_reward.ver.csv", "13");
  server.Serve("/tables/daily_reward.csv", "Day,Amount\nint,int\n1,400\n");
  manager.isForceDownload = true;
  Refresh();
  EXPECT_EQ(Amounts(), "400 ");
  EXPECT_EQ(TableHits(), 1);
  // A forced download is used but not written back: the cache still holds the copy it was given
  // above.
  EXPECT_EQ(Cached(), std::string(kNewer) + "|" + kStamp13);
}

TEST_F(TableRefreshThreaded, ATableWithoutRecordsKeepsTheShippedOneAndIsNotCached) {
  server.Serve("/tables/daily_reward.ver.csv", "13");
  for (const std::string body : {"Day,Amount\nint,int", "Day,Amount\nint,int\n1\n", "<html>"}) {
    server.Serve("/tables/daily_reward.csv", body);
    Refresh();
    EXPECT_EQ(Amounts(), "shipped") << body;
    EXPECT_EQ(Cached(), "|") << body;
  }
  // Nor does such a copy already in the cache stay there.
  folder.Write("data/daily_reward", "Day,Amount\nint,int\n1\n");
  folder.Write("data/daily_rewardver", kStamp13);
  // The server still answers with the last body, which has no records, so no good download can
  // take the place of the bad copy and both cache files have to go.
  Refresh();
  EXPECT_EQ(Amounts(), "shipped");
  EXPECT_EQ(Cached(), "|");
}

TEST_F(TableRefreshThreaded, EntriesThatAreNeverRefreshedAreNeverAsked) {
  server.Serve("/tables/daily_reward.ver.csv", "13");
  server.Serve("/tables/daily_reward.csv", std::string(kNewer));
  Refresh(-1);
  EXPECT_EQ(Amounts(), "shipped");

  manager.listCofData[0].androidCloudUrl.clear();
  manager.listCofData[0].versionNum = 0;
  manager.isInitial = false;
  manager.StartRoutine(manager.InitConfig());
  EXPECT_TRUE(StepUntil(scene, [&] { return manager.isInitial; }));

  manager.isUsingCloud = false;
  manager.listCofData[0].androidCloudUrl = server.Url("/tables/daily_reward.csv");
  manager.isInitial = false;
  manager.StartRoutine(manager.InitConfig());
  // Without the cloud the routine finishes inside StartRoutine, before a frame has run. The step
  // after it gives a stray request time to reach the server before the hits are counted.
  EXPECT_TRUE(manager.isInitial);
  scene.Step(1);
  EXPECT_EQ(server.Hits("/tables/daily_reward.ver.csv") + TableHits(), 0);
}

TEST(ConfigManager, FindsAndReplacesTheFirstTableOfAClass) {
  BareScene scene;
  auto& manager = scene.Add<ConfigManager>();
  const auto first = std::make_shared<TabDataCollection>();
  const auto second = std::make_shared<TabDataCollection>();
  const auto rewards = std::make_shared<DailyRewardDataCollection>();
  EXPECT_EQ(manager.GetConfig<TabDataCollection>(), nullptr);
  manager.listCofData = {{.config = rewards}, {.config = first}, {.config = second}};

  EXPECT_EQ(manager.GetConfig<TabDataCollection>(), first.get());
  // Places are counted from 1 among the tables of one class, so first and second are 1 and 2
  // although rewards comes before them in the list; 0, 3 and -1 give null.
  EXPECT_EQ(manager.GetConfig<TabDataCollection>(2), second.get());
  EXPECT_EQ(manager.GetConfig<TabDataCollection>(0), nullptr);
  EXPECT_EQ(manager.GetConfig<TabDataCollection>(3), nullptr);
  EXPECT_EQ(manager.GetConfig<TabDataCollection>(-1), nullptr);
  EXPECT_EQ(manager.GetConfig<LuckyWheelDataCollection>(), nullptr);

  const auto newer = std::make_shared<TabDataCollection>();
  manager.SetConfig(newer);
  EXPECT_EQ(manager.GetConfig<TabDataCollection>(1), newer.get());
  EXPECT_EQ(manager.GetConfig<TabDataCollection>(2), second.get());
  manager.SetConfig(0, std::make_shared<TabDataCollection>());
  manager.SetConfig(5, std::make_shared<TabDataCollection>());
  EXPECT_EQ(manager.GetConfig<DailyRewardDataCollection>(), rewards.get());
  manager.SetConfig(std::make_shared<LuckyWheelDataCollection>());
  EXPECT_EQ(manager.GetConfig<LuckyWheelDataCollection>(), nullptr);
  // Whoever read the replaced table may go on reading it.
  EXPECT_EQ(first.use_count(), 2);
}

}  // namespace
}  // namespace lumo
