/*
 * Drives a launched game from its main menu through the cheat panel: the taps that open it, the
 * buttons that change coins and level switches, and the wipe of stored data. The checks build on
 * one another, since each click works on the balance that the clicks before it left. The relaunch
 * at the end separates what the player's record keeps from what lasts no longer than the running
 * game.
 */
#include <gmock/gmock.h>

#include "app/gui/gui_name.h"
#include "app/lumo_user_data.h"
#include "engine/io/preferences.h"
#include "engine/object/scene_object.h"
#include "engine/ui/text.h"
#include "gameplay/level_manager.h"
#include "screens/tr_cheat_manager.h"
#include "support/song.h"

namespace lumo {
namespace {

using namespace GUIName;

TEST(Cheats, TheSeventhTapOpensThePanelWhoseButtonsChangeTheGameAndTheRecordOutlivesAWipe) {
  Song song({Tap(LaneKey::Left, 1)}, {.fps = 20,
                                      .prepare =
                                          [] {
                                            Song::Record().isFirstTimePlay = false;
                                            Song::Record().coin = 120;
                                          },
                                      .start = false});
  ASSERT_TRUE(song.ReachMenu());
  song.Step(1);
  const tr_CheatManager& cheats = *tr_CheatManager::Instance();
  EXPECT_FALSE(cheats.Object().IsActiveSelf());
  EXPECT_FALSE(cheats.m_cheatUI->IsActive());

  song.Click("EditorBinding_Settings");
  song.Step(1);
  // Six taps must leave the panel shut. The seventh opens it and also puts the count back to 0.
  for (int tap = 1; tap <= 6; ++tap) song.Click("CheatToggle");
  EXPECT_FALSE(cheats.m_cheatUI->IsActive());
  song.Click("CheatToggle");
  ASSERT_TRUE(cheats.m_cheatUI->IsActive());
  EXPECT_EQ(cheats.ToggleCount(), 0);

  LumoUserData& record = Song::Record();
  song.Click("cheat_GetMoney");
  song.Click("cheat_GetMoney");
  EXPECT_EQ(record.coin, 120 + 2 * tr_CheatManager::kCoinGift);
  song.Click("cheat_ResetMoney");
  EXPECT_EQ(record.coin, 0);
  // One gift after the reset leaves exactly kCoinGift, the balance expected after the relaunch.
  song.Click("cheat_GetMoney");

  LevelManager& levels = *LevelManager::Instance();
  song.Click("cheat_AutoPlay");
  EXPECT_TRUE(levels.enableAutoPlay);
  // Two presses end with the switch off, so the button toggles and does not merely set.
  song.Click("cheat_NoAds");
  song.Click("cheat_NoAds");
  EXPECT_FALSE(levels.enableNoAds);
  song.Click("cheat_UnlockAllSongs");
  EXPECT_TRUE(levels.enableUnlockSongs);
  EXPECT_THAT(cheats.m_logText->GetText(), testing::EndsWith("\nEvery song unlocked"));

  // The wipe empties the store; the record in memory goes back at the quit.
  song.Click("ClearData");
  EXPECT_FALSE(cheats.m_cheatUI->IsActive());
  EXPECT_FALSE(Preferences::Has("StorageData"));
  song.Relaunch();
  ASSERT_TRUE(song.ReachMenu());
  EXPECT_EQ(Song::Record().coin, tr_CheatManager::kCoinGift);
  EXPECT_FALSE(Song::Record().isFirstTimePlay);
  // The unlock switch belongs to LevelManager, not to the record, so a fresh launch has it off.
  EXPECT_FALSE(LevelManager::Instance()->enableUnlockSongs);
}

}  // namespace
}  // namespace lumo
