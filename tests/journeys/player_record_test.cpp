/*
 * Checks that the player's record outlives the process: it is written when the game quits and when
 * it goes to the background, and read back at the next launch. Each test builds a Launch over its
 * own temporary folder, works on the live record through Launch::Record(), and compares it with
 * the text that Launch::Stored() returns. The folder is what links one launch to the next, so
 * relaunching means ending one Launch and building another on the same folder. The last test uses
 * the same harness for the connection label.
 */
#include <gmock/gmock.h>

#include "analytics/game_tracking_global.h"
#include "app/notifications/notification_manager.h"
#include "app/t_system.h"
#include "engine/core/json.h"
#include "engine/core/time.h"
#include "engine/host/application.h"
#include "engine/io/network.h"
#include "engine/io/preferences.h"
#include "services/notification_center.h"
#include "support/launch.h"
#include "support/log_capture.h"
#include "support/temp_dir.h"

namespace lumo {
namespace {

using testing::ElementsAre;

// A field left at its default could pass the round trip without being saved at all, so a new field
// needs a value here and its key in the ordered list of the test below.
void ChangeEveryField(LumoUserData& record) {
  // Outside the 32-bit range, so a count narrowed to an int on its way to disk or back would show.
  record.AddCoin(-5'000'000'000);
  record.vibrationOn = record.isEnableBGSound = record.isEnableSFX = false;
  record.isFirstTimePlay = false;
  record.isFirstTimeInstallGame = true;
  record.timeLastFreeSpin = *DateTime::Parse("2027-03-01T09:30:15.25+02:00");
  record.totalLevelsPlayed = 12;
  record.totalDaysPlayed = 3;
  record.todayClaimedState = ClaimState::AllClaimed;
  record.dayIndex = 4;
  record.lastLogin = DateTime::FromParts(2026, 12, 24, 23, 59, 58);
  record.m_playedLevels = {3, 1};
  record.m_FreeLevels = {2};
  record.m_SongDownLoadedFirstInGame.clear();  // The start-up prefetch may have added some.
  // The second 7 must be ignored: the stored list is [7,5], in order of first insertion.
  for (const int song : {7, 5, 7}) record.SetSongDownLoadedFirstInGame(song);
  // Level 5 is set twice: its value goes from 1 to 3 while its pair stays first, giving 5:3, 3:2,
  // 9:3. Only a rise is tried here.
  for (const auto& [level, stars] : {std::pair{5, 1}, {3, 2}, {9, 3}, {5, 3}})
    record.SetLevelStar(level, stars);
  record.SetLevelDifficulty(9, 2);
  for (const char* skin : {"Neon", "Pilot", "Neon"}) record.SetFreeSkin(skin);
  record.currentBFSkinID = "Neon";
  record.currentGFSkinID = "Halo";
  record.currentArrowSkinID = "Prism";
  record.m_skinAdsWatched.Update("Neon", 2);
  // The quotes need escaping in JSON, and the last letter is outside ASCII.
  record.playerName = "Ada \"Quick\" Ø";
  record.enemyName = "Rival";
  record.SetSkinData("Neon", {UnlockType::UNLOCK_BY_COIN_AND_ADS, 100, 3, 2});
}

// Keeps the order in which the object yields its keys, which the caller compares as well as the
// names.
std::vector<std::string> Keys(const Json& object) {
  std::vector<std::string> keys;
  for (const auto& [key, value] : object.AsObject()) keys.emplace_back(key);
  return keys;
}

TEST(PlayerRecord, EveryFieldSurvivesQuitAndRelaunch) {
  TempDir folder;
  std::string saved;
  {
    Launch first(folder);
    first.Step(10);
    ChangeEveryField(Launch::Record());
    first.Quit();
    // Read after the quit, so this is what the quit left in storage.
    saved = Launch::Stored();
  }
  const Json json = Json::Parse(saved);
  EXPECT_THAT(Keys(json),
              ElementsAre("coin", "vibrationOn", "isEnableBGSound", "isEnableSFX",
                          "isFirstTimePlay", "isFirstTimeInstallGame", "timeLastFreeSpin",
                          "totalLevelsPlayed", "totalDaysPlayed", "todayClaimedState", "dayIndex",
                          "lastLogin", "m_playedLevels", "m_FreeLevels",
                          "m_SongDownLoadedFirstInGame", "m_LevelStars", "m_LevelDifficulty",
                          "m_FreeSkins", "currentBFSkinID", "currentGFSkinID", "currentArrowSkinID",
                          "m_skinAdsWatched", "playerName", "enemyName", "allSkinDatas"));
  EXPECT_THAT(saved, testing::StartsWith("{\n  \"coin\": -5000000000,\n"));
  // The fraction and the offset come back as they were parsed; lastLogin, built from parts, is
  // written without an offset.
  EXPECT_EQ(json["timeLastFreeSpin"].AsString(), "2027-03-01T09:30:15.25+02:00");
  EXPECT_EQ(json["lastLogin"].AsString(), "2026-12-24T23:59:58");
  EXPECT_EQ(json["todayClaimedState"].AsInt(), 2);
  EXPECT_EQ(json["m_LevelStars"].Dump(),
            R"({"pairs":[{"key":5,"value":3},{"key":3,"value":2},{"key":9,"value":3}]})");
  EXPECT_EQ(json["m_SongDownLoadedFirstInGame"].Dump(), "[7,5]");
  EXPECT_EQ(json["m_FreeSkins"].Dump(), R"(["Neon","Pilot"])");
  EXPECT_EQ(json["allSkinDatas"].Dump(),
            R"({"Neon":{"UnlockType":4,"CoinToUnlock":100,"AdsCountToUnlock":3,"AdsWatched":2}})");

  Launch second(folder);
  // Compared before any frame is stepped: loading and writing again must reproduce the stored text
  // exactly.
  EXPECT_EQ(Launch::Record().ToJSonString<LumoUserData>(), saved);
  EXPECT_EQ(Launch::Record().GetLevelStar(5), 3);
  // The hour is the one written beside the +02:00 offset, not 7, its UTC equivalent.
  EXPECT_EQ(Launch::Record().timeLastFreeSpin.Hour(), 9);
}

// An absent key leaves its field at the default and an unknown key is skipped, even a nested one.
// The same holds inside an allSkinDatas entry, where CoinToUnlock stays 0.
TEST(PlayerRecord, MissingAndUnknownKeysLoad) {
  TempDir folder;
  Launch launch(folder, R"({"coin": 9, "playerName": "Zed", "futureField": [1, {"a": 2}],
                            "allSkinDatas": {"Neon": {"AdsWatched": 2, "Extra": true}}})");
  const LumoUserData& record = Launch::Record();
  EXPECT_EQ(record.coin, 9);
  EXPECT_EQ(record.playerName, "Zed");
  EXPECT_EQ(record.enemyName, "Player");
  EXPECT_EQ(record.currentBFSkinID, "BF");
  EXPECT_TRUE(record.isFirstTimePlay);
  EXPECT_TRUE(record.vibrationOn);
  EXPECT_EQ(record.timeLastFreeSpin, DateTime());
  ASSERT_EQ(record.allSkinDatas.count("Neon"), 1u);
  EXPECT_EQ(record.allSkinDatas.at("Neon").AdsWatched, 2);
  EXPECT_EQ(record.allSkinDatas.at("Neon").CoinToUnlock, 0);
}

// The four texts fail in different ways: no JSON at all, a wrong type for a number, a date that
// can't be parsed, and an array where an object belongs.
TEST(PlayerRecord, AnUnreadableRecordIsKeptAsideAndTheGameStartsAfresh) {
  for (const char* text :
       {"not json", R"({"coin": "lots"})", R"({"lastLogin": "Monday"})", R"([1, 2])"}) {
    TempDir folder;
    // Declared before the launch, since the message is logged while the game starts.
    LogCapture log;
    {
      Launch launch(folder, text);
      EXPECT_EQ(Launch::Record().coin, 0) << text;
      EXPECT_EQ(Launch::Record().playerName, "You") << text;
      EXPECT_EQ(Preferences::GetString("StorageData.unreadable"), text);
      EXPECT_EQ(log.Count("StorageData.unreadable"), 1) << text;
      launch.Quit();
    }
    Launch again(folder);
    // A normal start must not overwrite the copy set aside by the one before.
    EXPECT_EQ(Preferences::GetString("StorageData.unreadable"), text);
    EXPECT_EQ(Launch::Record().ToJSonString<LumoUserData>(), Launch::Stored());
  }
}

TEST(PlayerRecord, APauseSavesItEvenWithoutANotificationManager) {
  TempDir folder;
  Launch launch(folder);
  launch.Step(2);
  NotificationCenter::Current().Send({.channelId = "bel_channel_id", .title = "Back soon"});
  ASSERT_EQ(NotificationCenter::Current().Schedule().size(), 1u);
  // Each save in this test gets its own coin value, 40, 41 and 42, so text left by an earlier save
  // can't satisfy a later check.
  Launch::Record().coin = 40;
  Application::SetPaused(PauseReason::Background, true);
  EXPECT_EQ(Json::Parse(Launch::Stored())["coin"].AsInt(), 40);
  EXPECT_EQ(NotificationCenter::Current().Schedule().size(), 1u);
  Application::SetPaused(PauseReason::Background, false);
  // A scheduled notification stays while the game is in the background and is cleared on return.
  EXPECT_TRUE(NotificationCenter::Current().Schedule().empty());

  NotificationManager::instance()->Object().Destroy();
  launch.Step(1);
  Launch::Record().coin = 41;
  Application::SetPaused(PauseReason::Background, true);
  EXPECT_EQ(Json::Parse(Launch::Stored())["coin"].AsInt(), 41);
  Application::SetPaused(PauseReason::Background, false);
  Launch::Record().coin = 42;
  launch.Quit();
  EXPECT_EQ(Json::Parse(Launch::Stored())["coin"].AsInt(), 42);
}

TEST(PlayerRecord, TheConnectionLabelIsSetAtOnceAndRefreshedEvery300Frames) {
  TempDir folder;
  Launch launch(folder);
  launch.Step(1);
  EXPECT_EQ(GameTrackingGlobalVariables::connection, "online");

  Network::SetOffline(true);
  int frames = 0;
  // Without a refresh the loop stops with frames at 301, which fails the bound below; a refresh
  // due at the 300th step still passes.
  while (GameTrackingGlobalVariables::connection == "online" && frames <= 300) {
    launch.Step(1);
    ++frames;
  }
  // No frame runs after this, so the label still reads offline in the check.
  Network::SetOffline(false);
  EXPECT_EQ(GameTrackingGlobalVariables::connection, "offline");
  EXPECT_LE(frames, 300);
  EXPECT_EQ(Time::FrameCount() % 300, 0);
}

}  // namespace
}  // namespace lumo
