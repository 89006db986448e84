/*
 * Takes a player from the menu into the battle lobby and out again by several routes. The first
 * test goes the whole way round: rename, search for a rival, song, results, lobby, menu and
 * relaunch, comparing the saved name and coins at the end. The other two press buttons at awkward
 * moments or with the content emptied, and check which screen is left showing. All three start
 * from the same returning player, and read their results from the shared record and the live
 * screens.
 */
#include <gmock/gmock.h>

#include "app/gui/gui_manager.h"
#include "app/gui/gui_name.h"
#include "app/lumo_user_data.h"
#include "content/config_manager.h"
#include "content/tables/battle_tables.h"
#include "engine/animation/animator.h"
#include "engine/core/date_time.h"
#include "engine/core/time.h"
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "gameplay/level_manager.h"
#include "screens/tr_pvp_loading.h"
#include "screens/ui_loading.h"
#include "screens/ui_pvp.h"
#include "support/song.h"

namespace lumo {
namespace {

using namespace GUIName;

// Looks the screen up on each call and dereferences the result, so the lobby must already be
// registered with the GUI manager.
UIPvP& Lobby() { return *GUIManager::instance()->GetGUI<UIPvP>(GUI_UIPvPHandler); }

/// A returning player who has seen today's daily reward.
SongOptions Returning() {
  return {.fps = 30,
          .prepare =
              [] {
                Song::Record().isFirstTimePlay = false;
                Song::Record().lastLogin = DateTime::Now();
              },
          .start = false};
}

// The screen number is captured by value. False means that the time ran out, so callers wrap this
// in ASSERT_TRUE rather than press buttons on a screen that has not come.
bool Reaches(Song& song, int screen, double seconds = 30) {
  return song.StepUntil([=] { return Song::IsShown(screen); }, seconds);
}

TEST(Battle, ARenamedPlayerFindsARivalFinishesTheBattleAndIsRememberedAfterARelaunch) {
  SongOptions options = Returning();
  options.autoplay = true;
  Song song({Tap(LaneKey::Left, 1)}, options);
  ASSERT_TRUE(Reaches(song, GUI_UIMainMenuHandler));
  song.Step(1);
  song.Click("EditorBinding_OpenPvP");
  ASSERT_TRUE(Reaches(song, GUI_UIPvPHandler, 2));
  song.Step(1);
  EXPECT_FALSE(Song::IsShown(GUI_UIMainMenuHandler));
  EXPECT_TRUE(Song::Shows("You"));
  // "Player" is the name that stays when there are no rival names to draw from, as the next test
  // shows, so any other name means that a rival was picked.
  const std::string rival = Song::Record().enemyName;
  EXPECT_NE(rival, "Player");

  // Rename, through the field's filter: a mark and a second space are refused.
  song.Click("EditorBinding_OnShowRenamePopup");
  // Clearing leaves the field empty, and an empty name must not be accepted, so the rename button
  // goes dead until something is typed.
  song.Click("EditorBInding_OnClearInputField");
  EXPECT_FALSE(Lobby().m_renameButton->IsInteractable());
  // Thirteen characters go in and eleven stay: the hyphen is dropped, the first space is kept and
  // the second is dropped.
  song.Type("Moth-Queen  7");
  EXPECT_EQ(Lobby().m_renameInputField->GetText(), "MothQueen 7");
  EXPECT_TRUE(Lobby().m_renameButton->IsInteractable());
  song.Click("EditorBinding_OnRename");
  song.Step(0.5);
  EXPECT_TRUE(Song::Shows("MothQueen 7"));
  EXPECT_EQ(Song::Record().playerName, "MothQueen 7");

  // The search holds the song back for twice its minimum, however fast the downloads.
  song.Click("EditorBinding_OnPlayGame");
  ASSERT_TRUE(Reaches(song, GUI_UILoadingHandler, 2));
  // The clock starts once the loading screen is seen, which can be slightly after the search
  // began. The 0.1 taken off below allows for that, three frames at 30 a second.
  const double searchStart = Time::Now();
  const auto& loading = *GUIManager::instance()->GetGUI<UILoading>(GUI_UILoadingHandler);
  // Read again after the song's screen has come up, so the loading screen's object has to outlive
  // its own turn on display.
  const TR_PvPLoading& search = *loading.m_pvpLoading;
  ASSERT_TRUE(Reaches(song, GUI_UIGameplayHandler, 60));
  EXPECT_GE(Time::Now() - searchStart, 2.0 * search.m_minimumMatchingTime - 0.1);
  EXPECT_EQ(search.m_vsEffectAnimator->GetInteger("State"), 1);
  EXPECT_EQ(LevelManager::Instance()->currentLevelDetail->playMode, PlayMode::PvPMode);

  ASSERT_TRUE(Reaches(song, GUI_UIEndGameHandler, 400));
  song.Step(3);
  song.Click("EditorBinding_PvPContinue");
  ASSERT_TRUE(Reaches(song, GUI_UIPvPHandler, 5));
  song.Step(1);
  // Taken after the results have been left, so that whatever the battle paid is already in the
  // figure compared after the relaunch.
  const int64_t coins = Song::Record().coin;
  EXPECT_NE(Song::Record().enemyName, "Player");

  song.Click("EditorBinding_OnReturnToHome");
  ASSERT_TRUE(Reaches(song, GUI_UIMainMenuHandler, 3));
  song.Relaunch(60);
  ASSERT_TRUE(Reaches(song, GUI_UIMainMenuHandler));
  song.Step(1);
  EXPECT_EQ(Song::Record().playerName, "MothQueen 7");
  EXPECT_EQ(Song::Record().coin, coins);
  song.Click("EditorBinding_OpenPvP");
  song.Step(1);
  EXPECT_TRUE(Song::Shows("MothQueen 7"));
}

TEST(Battle, WithoutRivalNamesOrBattleSongsTheLobbyStaysOpen) {
  Song song({Tap(LaneKey::Left, 1)}, Returning());
  ASSERT_TRUE(Reaches(song, GUI_UIMainMenuHandler));
  song.Step(1);
  // The table is handed out as const, so the cast is needed to empty it in place. This comes
  // before the lobby opens, because opening it is what picks the rival.
  const_cast<BotNameDataCollection&>(ConfigManager::Require<BotNameDataCollection>()).records =
      std::vector<BotNameDataData>{};
  LevelManager::Instance()->allLevels.clear();
  song.Click("EditorBinding_OpenPvP");
  // Back does nothing while the lobby is still opening over the menu.
  EXPECT_TRUE(Lobby().Object().IsActive());
  EXPECT_FALSE(Lobby().m_isShowAnimationDone);
  // Calls the handler directly, without going through the button, so it is the handler itself that
  // has to ignore a press made too early.
  Lobby().EditorBinding_OnReturnToHome();
  song.Step(1);
  EXPECT_TRUE(Song::IsShown(GUI_UIPvPHandler));
  EXPECT_FALSE(Song::IsShown(GUI_UIMainMenuHandler));
  EXPECT_EQ(Song::Record().enemyName, "Player");
  song.Click("EditorBinding_OnPlayGame");
  song.Step(1);
  EXPECT_TRUE(Song::IsShown(GUI_UIPvPHandler));
  EXPECT_FALSE(Song::IsShown(GUI_UILoadingHandler));
  EXPECT_TRUE(Song::Shows("No battle songs yet, please try again later!"));
}

// The menu sits in front of the stage, so a battle started while the lobby still slides in must
// not leave it up.
TEST(Battle, APlayPressedWhileTheLobbyOpensLeavesNoMenuOverTheSong) {
  Song song({Tap(LaneKey::Left, 1)}, Returning());
  ASSERT_TRUE(Reaches(song, GUI_UIMainMenuHandler));
  song.Step(1);
  song.Click("EditorBinding_OpenPvP");
  // No frame is stepped between the two clicks. Had the opening already finished, the rest would
  // pass without testing the overlap.
  ASSERT_FALSE(Lobby().m_isShowAnimationDone);
  song.Click("EditorBinding_OnPlayGame");
  ASSERT_TRUE(Reaches(song, GUI_UIGameplayHandler, 60));
  EXPECT_FALSE(Song::IsShown(GUI_UIMainMenuHandler));
  EXPECT_FALSE(Song::IsShown(GUI_UIPvPHandler));
}

}  // namespace
}  // namespace lumo
