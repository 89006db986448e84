/*
 * Checks how a skin's unlock rule, its prices and the player's record decide which shop buttons
 * are shown. Load joins a table row with what the record has saved, Refresh works out the buttons,
 * and AddWatchedAd and Save carry progress forward. Load and Refresh both write to the record as
 * well as read it, so the order of calls matters and a test's outcome depends on starting with a
 * new record.
 */
#include "screens/skins/skin_unlock.h"

#include <gmock/gmock.h>

#include "app/lumo_user_data.h"
#include "content/tables/skin_table.h"

namespace lumo {
namespace {

SkinDataData Row(std::string id, std::string unlock, int coins, int ads) {
  return {"BF", std::move(id), std::move(unlock), coins, ads};
}

struct Shown {
  bool owned, ads, buy, use;
};

TEST(SkinUnlock, EachWayOfUnlockingShowsItsOwnButtons) {
  struct Case {
    SkinDataData row;
    Shown shown;
  };
  const Case cases[] = {
      {Row("BFEmber", "UNLOCK_BY_COIN", 300, 1), {false, false, true, false}},
      {Row("BFEmber", "UNLOCK_BY_ADS", 0, 3), {false, true, false, false}},
      {Row("BFEmber", "UNLOCK_BY_COIN_AND_ADS", 200, 2), {false, true, true, false}},
      // Nothing to pay leaves only the ads.
      {Row("BFEmber", "UNLOCK_BY_COIN_AND_ADS", 0, 2), {false, true, false, false}},
      {Row("BFEmber", "UNLOCK_BY_SUBSCRIPTION", 100, 1), {false, false, false, false}},
      {Row("BFEmber", "SOMETHING_ELSE", 100, 1), {false, false, false, false}},
      // A skin that needs no ads is owned at once, whatever its price.
      {Row("BFEmber", "UNLOCK_BY_COIN", 300, 0), {true, false, false, true}},
      {Row("BFEmber", "FREE", 0, 0), {true, false, false, true}},
  };
  for (const Case& each : cases) {
    // A new record for each case: the rows share one id, and the first Load saves its prices, so
    // with a shared record the later rows would be judged by the first.
    LumoUserData record;
    SkinUnlock unlock = SkinUnlock::Load(each.row, record);
    const SkinUnlock::Buttons buttons = unlock.Refresh(record);
    const std::string label =
        each.row.DefaultUnlockType + " " + std::to_string(each.row.CoinToUnlock);
    EXPECT_EQ(buttons.owned, each.shown.owned) << label;
    EXPECT_EQ(buttons.ads, each.shown.ads) << label;
    EXPECT_EQ(buttons.buy, each.shown.buy) << label;
    EXPECT_EQ(buttons.use, each.shown.use) << label;
    // Refresh does more than report: it also enters an owned skin in the record's free list, and
    // here it must leave the others out.
    EXPECT_EQ(record.IsFreeSkin("BFEmber"), each.shown.owned) << label;
    if (!buttons.owned) {
      EXPECT_EQ(buttons.coinText, std::to_string(each.row.CoinToUnlock));
    }
  }
}

TEST(SkinUnlock, AFreeSkinWithAdsStillToWatchJoinsTheOwnedListAndShowsOwnedNextTime) {
  LumoUserData record;
  SkinUnlock unlock = SkinUnlock::Load(Row("BFEmber", "FREE", 0, 2), record);
  // The same call answers differently the second time: two ads are still to watch, so the skin is
  // not owned yet, but FREE has already put it in the list, where the next Refresh finds it.
  EXPECT_FALSE(unlock.Refresh(record).owned);
  EXPECT_TRUE(record.IsFreeSkin("BFEmber"));
  EXPECT_TRUE(unlock.Refresh(record).owned);
}

TEST(SkinUnlock, TheThirdOfThreeAdsOwnsTheSkinAndTheCountIsKept) {
  LumoUserData record;
  SkinUnlock unlock = SkinUnlock::Load(Row("BFFrost", "UNLOCK_BY_ADS", 0, 3), record);
  // Each round reads the text before its ad is added, so it runs from 0/3 to 2/3. The third ad
  // brings the count to 3, and the Refresh after the loop finds the skin owned.
  for (const char* count : {"0/3", "1/3", "2/3"}) {
    const SkinUnlock::Buttons buttons = unlock.Refresh(record);
    ASSERT_FALSE(buttons.owned) << count;
    EXPECT_EQ(buttons.adsText, count);
    unlock.AddWatchedAd(record);
    unlock.Save(record);
  }
  const SkinUnlock::Buttons buttons = unlock.Refresh(record);
  EXPECT_TRUE(buttons.owned);
  EXPECT_TRUE(buttons.use);
  EXPECT_FALSE(buttons.ads || buttons.buy);
  const LumoUserData::SkinData& saved = record.allSkinDatas.at("BFFrost");
  EXPECT_EQ(saved.AdsWatched, 3);
  // Owning the skin also changes the saved unlock type from ads to free.
  EXPECT_EQ(saved.UnlockType, UnlockType::FREE);
}

TEST(SkinUnlock, ThePricesSavedAtTheFirstShowingRuleOverALaterTable) {
  LumoUserData record;
  // Called for what it leaves in the record: coins as the way to unlock, 300 and 1. The second
  // Load finds these under the same id and passes over the ads rule, 50 and 5 of its own row.
  SkinUnlock::Load(Row("BFEmber", "UNLOCK_BY_COIN", 300, 1), record);
  SkinUnlock later = SkinUnlock::Load(Row("BFEmber", "UNLOCK_BY_ADS", 50, 5), record);
  EXPECT_EQ(later.m_unlockType, UnlockType::UNLOCK_BY_COIN);
  EXPECT_EQ(later.m_coinToUnlock, 300);
  EXPECT_EQ(later.m_adsCountToUnlock, 1);
}

TEST(SkinUnlock, TheKindOfASkinFollowsItsName) {
  // Letter case makes no difference, as the lower-case name below shows.
  EXPECT_EQ(SkinUnlock::KindOf("BFEmber"), TypeOfSkin::BF);
  EXPECT_EQ(SkinUnlock::KindOf("GFMoon"), TypeOfSkin::GF);
  // The player's mark is looked for first.
  EXPECT_EQ(SkinUnlock::KindOf("gfbf"), TypeOfSkin::BF);
  EXPECT_EQ(SkinUnlock::KindOf("Arrow01"), TypeOfSkin::Arrow);
}

}  // namespace
}  // namespace lumo
