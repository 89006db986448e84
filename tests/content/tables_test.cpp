/*
 * Feeds small CSV texts to the table classes and checks the rows, lookups and fallbacks that come
 * out. Parse builds a table from text alone, without assets or a scene. Lookups that cross tables
 * need a ConfigManager in a scene, which the song test sets up. Missing ids are treated
 * differently from table to table (first row, null, empty text or zeros), and the tests fix which
 * applies where. The final test loads the real files through the asset path.
 */
#include <gmock/gmock.h>

#include "content/config_manager.h"
#include "content/tables/battle_tables.h"
#include "content/tables/character_tables.h"
#include "content/tables/level_table.h"
#include "content/tables/reward_tables.h"
#include "content/tables/skin_table.h"
#include "content/tables/song_data_table.h"
#include "content/tables/song_table.h"
#include "content/tables/tab_table.h"
#include "engine/io/assets.h"
#include "support/bare_scene.h"
#include "support/log_capture.h"

namespace lumo {
namespace {

// The table is returned even when its text was rejected; its records are then null, which callers
// have to test before using them.
template <class Table>
Table Parse(std::string_view text) {
  Table table;
  table.SetDataFromText(text);
  return table;
}

TEST(Tables, TheTextNeedsTwoHeaderLinesAndSkipsEmptyRows) {
  // Here -1 stands for null records and 0 for a table without rows. The second header line must
  // have a line ending: without one the text is rejected, with one it is a valid empty table.
  for (const auto& [text, count] : {
           std::pair{"", -1},
           {"Day,Amount\nint,int", -1},
           {"Day,Amount\r\nint,int\r\n", 0},
           {"Day,Amount\nint,int\n\n1,100\n\n2,150\n", 2},
           {"Day,Amount\r\nint,int\r\n1,100\r\n2,150", 2},
           // Blank rows as a spreadsheet saves them, and a row that is only partly blank.
           {"Day,Amount\r\nint,int\r\n1,100\r\n,\r\n , \t\r\n,,,\r\n \r\n,150\r\n", 2},
       }) {
    // Rows of only commas and blanks are dropped, but a row with one filled field is kept, so the
    // last text yields 2: the full row and the one holding just 150.
    const auto table = Parse<DailyRewardDataCollection>(text);
    EXPECT_EQ(table.records ? std::ssize(*table.records) : -1, count) << text;
  }
}

TEST(Tables, FieldsAreTrimmedAndBadValuesGiveZero) {
  // Each row tries other spellings: a plus sign is accepted, while x7, wide and nan become 0. Only
  // the word true, in any of the cases used here, gives true, so 1 reads as false. A sixth field
  // is ignored, and a stray carriage return at the end does no harm.
  const auto tabs = Parse<TabDataCollection>(
      "h\nh\n"
      " 3 , HOT ,  Hot songs , 12.5 , TRUE ,ignored\n"
      "+4,ALL,All,wide,1\r"
      "\n-2,CHILL,Chill,nan,false\r\n"
      "x7,MASHUP,Mashup,1e3,True\r");
  // Fatal, because the checks by index below dereference the fourth row.
  ASSERT_EQ(tabs.Count(), 4);
  std::vector<std::tuple<int, std::string, std::string, float, bool>> rows;
  for (const TabDataData& tab : tabs)
    rows.emplace_back(tab.OrderID, tab.TabID, tab.Name, tab.Width, tab.IsSprite);
  EXPECT_THAT(rows, testing::ElementsAre(std::tuple{3, "HOT", "Hot songs", 12.5f, true},
                                         std::tuple{4, "ALL", "All", 0.0f, false},
                                         std::tuple{-2, "CHILL", "Chill", 0.0f, false},
                                         std::tuple{0, "MASHUP", "Mashup", 1000.0f, true}));
  EXPECT_EQ(tabs.GetAllTabsData().size(), 4u);
  EXPECT_EQ(tabs[3]->TabID, "MASHUP");
  // An index outside the rows, on either side, gives null instead of undefined behaviour.
  EXPECT_EQ(tabs[4], nullptr);
  EXPECT_EQ(tabs[-1], nullptr);
}

TEST(Tables, ARowThatCannotBeReadFailsItsWholeTable) {
  LogCapture log;
  // The second row has four fields where five are needed, and that discards the good first row
  // too. In the next table, a row with a lower-case id has the same effect.
  EXPECT_FALSE(Parse<SkinDataCollection>("h\nh\nBF,BF,FREE,0,0\nBF,BF,FREE,0\n").records);
  EXPECT_FALSE(Parse<LocalCharDataCollection>("h\nh\nBF,bf\nbf,bf\n").records);
  // One message for each rejected table, however many rows it has.
  EXPECT_EQ(log.Count("Shit!Parse error! "), 2);
}

TEST(Tables, SkinsAreSortedByTheirTypeAndUnlockedByExactNames) {
  // The type is found inside the first field regardless of case: xBFx is BF, and GfArrow is GF
  // although it also contains Arrow. The unlock text gets no such freedom, so a lower-case free
  // gives NONE.
  const auto skins = Parse<SkinDataCollection>(
      "h\nh\n"
      "bf, BFEmber , UNLOCK_BY_COIN , 500 , 0\n"
      "GfArrow,GFMoon,free,0,0\n"
      "Arrow01,Arrow01,UNLOCK_BY_COIN_AND_ADS,100,2\n"
      "Hat,Owl,UNLOCK_BY_SUBSCRIPTION,0,0\n"
      "xBFx,BFFrost,UNLOCK_BY_ADS,0,3\n");
  std::vector<std::pair<TypeOfSkin, UnlockType>> kinds;
  for (const SkinDataData& skin : skins)
    kinds.emplace_back(skin.GetSkinType(), skin.GetUnlockType());
  EXPECT_THAT(kinds,
              testing::ElementsAre(std::pair{TypeOfSkin::BF, UnlockType::UNLOCK_BY_COIN},
                                   std::pair{TypeOfSkin::GF, UnlockType::NONE},
                                   std::pair{TypeOfSkin::Arrow, UnlockType::UNLOCK_BY_COIN_AND_ADS},
                                   std::pair{TypeOfSkin::NONE, UnlockType::UNLOCK_BY_SUBSCRIPTION},
                                   std::pair{TypeOfSkin::BF, UnlockType::UNLOCK_BY_ADS}));
  EXPECT_EQ(skins[0]->CoinToUnlock, 500);
  // Filtered by the type from the first column, but returning the ids from the second, in table
  // order.
  EXPECT_THAT(skins.GetAllBFSkinsID(), testing::ElementsAre("BFEmber", "BFFrost"));
}

TEST(Tables, TheBattleBotTakesTheLastRowOfItsRank) {
  // Rank III appears twice and the later row wins. The lower-case iii at the end is an unknown
  // rank, so it does not replace that row.
  const auto enemies = Parse<PvPEnemyDataCollection>(
      "h\nh\nIII,10-20,30-40,50-60\nII,1-2,3-4,5-6\nIII,40-60,x-5,7\niii,0-1,0-1,0-1\n");
  const PvPEnemyRates rates = enemies.GetPvPEnemyDataByRank(Ranking::III);
  EXPECT_EQ(std::tie(rates.success.min, rates.success.max), std::tuple(40, 60));
  // An unreadable bound counts as 0, so x-5 becomes 0 to 5; a single number, as in the next check,
  // serves as both bounds.
  EXPECT_EQ(std::tie(rates.sick.min, rates.sick.max), std::tuple(0, 5));
  EXPECT_EQ(std::tie(rates.good.min, rates.good.max), std::tuple(7, 7));
  // A rank without a row gives zero rates rather than an error.
  const PvPEnemyRates none = enemies.GetPvPEnemyDataByRank(Ranking::I);
  EXPECT_EQ(none.success.max + none.sick.max + none.good.max, 0);
  EXPECT_EQ(enemies[3]->GetRank(), Ranking::UNKNOWN);
}

TEST(Tables, CharacterLookupsMatchExactly) {
  // Owl is listed twice and the first row wins here, the reverse of the battle bot's table.
  const auto local = Parse<LocalCharDataCollection>("h\nh\nOwl,owl_a\nOwl,owl_b\nBF,bf\n");
  EXPECT_EQ(local.GetTemplateName("Owl"), "owl_a");
  EXPECT_EQ(local.GetTemplateName("owl"), "");
  EXPECT_EQ(local.GetTemplateName("GF"), "");
  const auto links = Parse<CharacterDataCollection>("h\nh\nOwl,anim/owl\n");
  EXPECT_EQ(links.GetCharacterAssetBundleKey("Owl"), "anim/owl");
  EXPECT_EQ(links.GetCharacterAssetBundleKey("OWL"), "");
}

// Adjacent literals join, so this is three rows, with ids 7, 1001 and 9. The first spells its mode
// in lower case and has a difficulty of 4, and the third has a lower-case tag, to test which texts
// are refused.
constexpr std::string_view kLevels =
    "h\nh\n"
    "7,2,4,UNLOCK_BY_COIN,300,c,Hot,ALL "
    "HOT,16,20,24,100,150,9000000000,w,battlemode,Pier,Owl,BF,GF,"
    "true,Player\n"
    "1001,1,2,FREE,0,c,New,ALL,10,11,12,1,2,3,w,StoryMode,Pier,Owl,BF,GF,false,Enemy\n"
    "9,3,3,NONE,0,c,hot,CHILL,1,2,3,4,5,6,w,BattleMode,Marsh,Frog,BF,GF,TRUE,avatar\n";

TEST(Tables, LevelsMapTheirTextsAndFallBackToTheFirstRow) {
  const auto levels = Parse<LevelDataVXLCollection>(kLevels);
  ASSERT_EQ(levels.Count(), 3);
  const LevelDataVXLData& first = *levels[0];
  // Compares addresses, which shows that the fallback returns the stored row itself and not a
  // copy.
  EXPECT_EQ(&levels.GetLevelDataByLevelDataID(42), &first);
  EXPECT_EQ(levels.GetTutorialLevel().LevelDataID, 1001);
  EXPECT_EQ(levels.GetLevelDataByLevelDataID(9).BackgroundId, "Marsh");

  EXPECT_EQ(first.GetGameplayMode(), GameplayMode::None);
  EXPECT_EQ(first.GetDifficulty(), DifficultyType::None);
  EXPECT_EQ(first.GetTag(), TagType::Hot);
  EXPECT_EQ(first.GetAvatarType(), AvatarType::Player);
  EXPECT_EQ(first.GetUnlockType(), UnlockType::UNLOCK_BY_COIN);
  // Nine billion does not fit in 32 bits, so this fails if the amount is narrowed anywhere on the
  // way.
  EXPECT_EQ(first.GetLevelMoneyEarnedData(DifficultyType::Hard), 9'000'000'000);
  // A difficulty of None takes the easy speed.
  for (const auto& [difficulty, speed] : {std::pair{DifficultyType::None, 16.0f},
                                          {DifficultyType::Easy, 16.0f},
                                          {DifficultyType::Normal, 20.0f},
                                          {DifficultyType::Hard, 24.0f}}) {
    EXPECT_EQ(first.GetLevelSpeedData(difficulty), speed);
  }
  const LevelDataVXLData& battle = *levels[2];
  EXPECT_EQ(battle.GetTag(), TagType::None);
  EXPECT_EQ(battle.GetAvatarType(), AvatarType::None);
  EXPECT_EQ(battle.GetDifficulty(), DifficultyType::Hard);
  EXPECT_EQ(battle.GetUnlockType(), UnlockType::NONE);

  // Holds pointers to rows owned by levels, which must therefore outlive the list and the results
  // taken from it.
  const LevelList all{levels[0], levels[1], levels[2]};
  EXPECT_THAT(LevelDataVXLCollection::GetAllBattleModeLevels(all), testing::ElementsAre(&battle));
  // The first row stays although its mode parsed to None; of the three, only the StoryMode row is
  // left out.
  EXPECT_THAT(LevelDataVXLCollection::GetAllExcludeWeekModeLevels(all),
              testing::ElementsAre(&first, &battle));
  EXPECT_THAT(LevelDataVXLCollection::GetAllPvPLevels(all), testing::ElementsAre(&first, &battle));
}

TEST(Tables, SongsFallBackToTheFirstRowButTheirNamesDoNot) {
  BareScene scene;
  auto& manager = scene.Add<ConfigManager>();
  // Only songs are registered, with no level table, so the ids passed to the lookups below are
  // matched against the song rows.
  manager.listCofData.push_back(
      {.config = std::make_shared<SongDataVXLCollection>(
           Parse<SongDataVXLCollection>("h\nh\n"
                                        "1,Spark,MashupMods,Lumo,true,a,b,104,3\n"
                                        "2,Ember,,Lumo,false,a,b,90,1\n"
                                        "3,Moss,vxlmods,Lumo,false,a,b,90,1\n"))});
  const auto& songs = *manager.GetConfig<SongDataVXLCollection>();
  EXPECT_EQ(songs.GetSongDataBySongDataID(5).SongName, "Spark");
  EXPECT_EQ(songs.GetTutorialSong().SongName, "Spark");
  EXPECT_EQ(songs.GetSongNameByLevelDataID(2), "Ember");
  // Unlike the lookup of a whole row, the name lookup gives empty text for an unknown id, not the
  // first song's name.
  EXPECT_EQ(songs.GetSongNameByLevelDataID(5), "");
  std::vector<SongDataType> types;
  for (const SongDataVXLData& song : songs) types.push_back(song.GetSongDataType());
  // An empty type and one in the wrong case both read as VXLOriginal.
  EXPECT_THAT(types, testing::ElementsAre(SongDataType::MashupMods, SongDataType::VXLOriginal,
                                          SongDataType::VXLOriginal));

  const auto levels = Parse<LevelDataVXLCollection>(kLevels);
  // The level is given no song table; it finds the one in the scene's manager. Its song id 2 leads
  // to Ember.
  EXPECT_EQ(levels[0]->GetSongData().SongName, "Ember");
  EXPECT_EQ(levels[2]->GetSongData().SongName, "Moss");
}

TEST(Tables, TheOlderSongTableReadsGenresAndDifficulty) {
  // Builds a full row in which only id, genre and difficulty vary; the fixed letters show which
  // column a field was read from.
  const auto row = [](int id, std::string_view genre, int difficulty) {
    return fmt::format("{},12,a,b,c,d,e,1,2,3,4,5,Lumo,sfx.zip,{},t,n,{},6,q,u,s\n", id, genre,
                       difficulty);
  };
  const auto songs =
      Parse<SongDataCollection>("h\nh\n" + row(11, "Pop/Rock", 3) + row(13, "MonsterCat", 9));
  ASSERT_EQ(songs.Count(), 2);
  const SongDataData& pop = *songs.GetSongDataByID(11);
  // One genre text can set several flags, here split by a slash. MonsterCat, further down, sets
  // its own flag and also counts as others.
  EXPECT_TRUE(pop.IsPop() && pop.IsRock());
  EXPECT_FALSE(pop.IsOthers());
  EXPECT_EQ(pop.GetDifficultyString(), "hard");
  EXPECT_EQ(pop.SFXGroup, "sfx.zip");
  EXPECT_EQ(pop.songcardID, "s");
  const SongDataData& cat = *songs.GetSongDataByID(13);
  EXPECT_TRUE(cat.IsMonsterCat() && cat.IsOthers());
  EXPECT_EQ(cat.GetDifficultyString(), "none");
  // This table returns null for an unknown id, so callers must check, unlike with the newer song
  // table and its first-row fallback.
  EXPECT_EQ(songs.GetSongDataByID(99), nullptr);
  EXPECT_EQ(songs.GetSongNameByID(99), "");
  EXPECT_EQ(Parse<SongDataCollection>("h\nh").GetSongFirstSongData(), nullptr);
}

// Dereferences the loaded table without a check, so it suits only names known to exist under
// tables.
template <class Table>
int Shipped(std::string_view name) {
  return Table::LoadDataFromAssetPath(fmt::format("tables/{}.csv", name))->Count();
}

TEST(Tables, EveryShippedTableHasRows) {
  EXPECT_GT(Shipped<LevelDataVXLCollection>("levels"), 0);
  EXPECT_GT(Shipped<SongDataVXLCollection>("songs"), 0);
  EXPECT_GT(Shipped<SongDataCollection>("song_data"), 0);
  EXPECT_GT(Shipped<SkinDataCollection>("skins"), 0);
  EXPECT_GT(Shipped<TabDataCollection>("tabs"), 0);
  EXPECT_GT(Shipped<LuckyWheelDataCollection>("lucky_wheel"), 0);
  EXPECT_GT(Shipped<DailyRewardDataCollection>("daily_reward"), 0);
  EXPECT_GT(Shipped<LocalCharDataCollection>("local_characters"), 0);
  EXPECT_GT(Shipped<CharacterDataCollection>("character_data"), 0);
  EXPECT_GT(Shipped<PvPEnemyDataCollection>("pvp_enemies"), 0);
  EXPECT_GT(Shipped<BotNameDataCollection>("bot_names"), 0);
}

}  // namespace
}  // namespace lumo
