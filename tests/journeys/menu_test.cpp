/*
 * Plays the game's menu from end to end: a test builds a Song from scripted taps and launch
 * options, steps game time until a screen shows, presses objects, then checks what is visible and
 * what the player's record holds. Starting conditions such as coins, dates or remote defaults go
 * in through the options' prepare function, so that they stand before the menu comes up. Input
 * takes effect as frames run, so time has to pass between a press and its check. Managers and the
 * record are reached through global accessors, and cases that differ in their start each build a
 * Song of their own.
 */
#include <gmock/gmock.h>

#include "analytics/firebase_manager.h"
#include "app/gui/gui_manager.h"
#include "app/gui/gui_name.h"
#include "app/t_system.h"
#include "content/config_manager.h"
#include "content/tables/level_table.h"
#include "content/tables/song_table.h"
#include "engine/core/date_time.h"
#include "engine/host/application.h"
#include "engine/host/input_feed.h"
#include "engine/io/assets.h"
#include "engine/object/scene_object.h"
#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_frame.h"
#include "gameplay/level_manager.h"
#include "screens/tr_autoplay_popup.h"
#include "screens/tr_main_menu_background.h"
#include "screens/tr_main_tab_controller.h"
#include "screens/tr_main_tab_item.h"
#include "screens/tr_pvp_loading.h"
#include "screens/ui_generic_popup.h"
#include "screens/ui_loading.h"
#include "screens/ui_main_menu.h"
#include "support/song.h"

namespace lumo {
namespace {

using namespace GUIName;

// The first free song, the two cheapest coin songs and the mashup, as shipped.
constexpr int kFirstSpark = 1002, kLilyPad = 1006, kDisco = 1007, kMashup = 1013;
// Expected balances are worked out from these, so they must agree with the shipped song table: 500
// coins leave 300 after the first song or 100 after the second.
constexpr int kLilyPadPrice = 200, kDiscoPrice = 400;

// The menu has its own way in, through ReachMenu; another screen is just waited for. The limit is
// in game time, and callers assert the result because their next presses need that screen.
bool Reaches(Song& song, int screen, double seconds = 30) {
  if (screen == GUI_UIMainMenuHandler) return song.ReachMenu(seconds);
  return song.StepUntil([=] { return Song::IsShown(screen); }, seconds);
}

// Refers to the collection's own entry rather than a copy; the purchase test compares its address
// with that of the level being played.
const LevelDataVXLData& Level(int id) {
  return ConfigManager::Require<LevelDataVXLCollection>().GetLevelDataByLevelDataID(id);
}

/// A returning player, launched straight to the menu.
SongOptions Returning(std::function<void()> prepare = {}) {
  // At 20 frames a second a frame lasts 0.05 s, the same step that PressTogether takes. The inner
  // function holds its own copy of prepare, as it runs after this call has returned.
  return {.fps = 20,
          .prepare =
              [prepare] {
                // Set before the test's own preparation, which can therefore still override it.
                Song::Record().isFirstTimePlay = false;
                // The default argument is an empty function, and calling that would throw.
                if (prepare) prepare();
              },
          .start = false};
}

// Dereferences at once, so call it only when the menu has been reached, and again after a relaunch
// rather than keeping the reference.
UIMainMenu& Menu() { return *GUIManager::instance()->GetGUI<UIMainMenu>(GUI_UIMainMenuHandler); }

/// The visible objects of that name whose nearest named ancestor, or the object itself, matches.
std::vector<ui::VisibleObject> Visible(std::string_view name) {
  std::vector<ui::VisibleObject> found;
  for (const ui::VisibleObject& shown : ui::VisibleObjects()) {
    // Compares the object's own name, in full. The order of ui::VisibleObjects() is kept, and
    // tests rely on it when they take the first title as the card that leads the list.
    if (shown.object->Name() == name) found.push_back(shown);
  }
  return found;
}

/// The card that shows that title.
SceneObject* CardOf(std::string_view title) {
  // Goes from the title's text to its parent, so a card whose title is not visible, for instance
  // because another tab is open, yields null.
  for (const ui::VisibleObject& shown : Visible("Title")) {
    const auto* text = shown.object->Get<ui::Text>();
    if (text && text->GetText() == title) return shown.object->Parent();
  }
  return nullptr;
}

/// Presses every one of these objects with its own finger, all in one frame, and lets go.
void PressTogether(Song& song, const std::vector<SceneObject*>& objects) {
  // Taken once, before the first press, so that the positions all belong to the same frame.
  const auto visible = ui::VisibleObjects();
  int finger = 0;
  for (SceneObject* object : objects) {
    const auto found = std::ranges::find(visible, object, &ui::VisibleObject::object);
    // The assertion leaves this helper only, not the test that called it, and it compiles only
    // because the helper returns void.
    ASSERT_NE(found, visible.end()) << object->Name();
    // Fingers are numbered from 0 in the order of the list, and the loop below releases the same
    // numbers.
    InputFeed::Current().Press({InputFeed::Source::Kind::Finger, finger++}, found->rect.Center());
  }
  // One frame sees all the fingers down and the next sees them up; without a frame in between,
  // press and release would fall together.
  song.Frame(1.0 / 20);
  for (int each = 0; each < finger; ++each)
    InputFeed::Current().Release({InputFeed::Source::Kind::Finger, each});
  song.Frame(1.0 / 20);
}

// Passes a null card on as a null button, so a failed CardOf can be handed straight in.
SceneObject* ButtonOn(SceneObject* card, std::string_view name) {
  return card ? card->Find("Buttons/" + std::string(name)) : nullptr;
}

// Used negated: expecting false demands that none of the texts is on screen, not merely that one
// is missing.
bool ShowsAny(std::initializer_list<std::string_view> texts) {
  return std::ranges::any_of(texts, [](std::string_view text) { return Song::Shows(text); });
}

// Follows one player through tutorial, purchase, song and relaunch; each stage starts from the
// balance or record that the one before it left.
TEST(Menu, AfterTheTutorialASongIsBoughtPlayedAndRememberedAfterARelaunch) {
  Song song({Tap(LaneKey::Left, 0.5), Tap(LaneKey::Right, 1)}, {.firstPlay = true});
  ASSERT_TRUE(Reaches(song, GUI_UIEndGameHandler));
  song.Step(2);
  song.Click("EditorBinding_NoThanksResult");
  ASSERT_TRUE(Reaches(song, GUI_UIMainMenuHandler));
  song.Step(1);
  const int64_t tutorialPrize = Song::Record().coin;
  // The prize has to cover the first song's price, or the purchase below would end in the dialog
  // about missing cash.
  ASSERT_GE(tutorialPrize, kLilyPadPrice);
  EXPECT_TRUE(Song::Shows(std::to_string(tutorialPrize)));

  // The first locked song of the tab leads the list.
  SceneObject* card = CardOf("Marsh Hoedown");
  ASSERT_NE(card, nullptr);
  // Both sides are addresses, so this proves that it is the same card and not just one with an
  // equal title.
  EXPECT_EQ(Visible("Title").front().object->Parent(), card);
  // The bought song plays its own chart, so it is left to play itself.
  song.tiers.clear();
  LevelManager::Instance()->enableAutoPlay = true;
  // Cards use the same button names, so the button is looked up on this card instead of being
  // clicked by name.
  PressTogether(song, {ButtonOn(card, "EditorBinding_BuySongBtn")});
  song.Start();
  EXPECT_EQ(LevelManager::Instance()->currentLevelDetail->levelData, &Level(kLilyPad));
  // The price is gone as soon as the song starts, before it has paid anything out.
  EXPECT_EQ(Song::Record().coin, tutorialPrize - kLilyPadPrice);
  ASSERT_TRUE(Reaches(song, GUI_UIEndGameHandler, 120));
  // The list was emptied before the purchase, so the tutorial's scripted taps do not count here.
  EXPECT_THAT(song.tiers, testing::Each(ScoreTier::SICK));
  song.Step(4);
  song.Click("EditorBinding_NoThanksResult");
  ASSERT_TRUE(Reaches(song, GUI_UIMainMenuHandler));
  const int64_t coins = Song::Record().coin;
  // Strictly more than what the purchase left, so finishing the song must have paid something. The
  // exact sum is kept to compare after the relaunch.
  EXPECT_GT(coins, tutorialPrize - kLilyPadPrice);

  song.Relaunch();
  ASSERT_TRUE(Reaches(song, GUI_UIMainMenuHandler));
  song.Step(1);
  // Record and card are both fetched again, since what was found before the relaunch belongs to
  // the earlier run.
  const LumoUserData& record = Song::Record();
  EXPECT_EQ(record.coin, coins);
  EXPECT_TRUE(record.IsFreeLevel(Level(kLilyPad)));
  EXPECT_TRUE(record.IsPlayedLevel(Level(kLilyPad)));
  EXPECT_EQ(record.GetLevelStar(kLilyPad), 3);
  card = CardOf("Marsh Hoedown");
  ASSERT_NE(card, nullptr);
  // An owned song swaps its buy button for the play button, so both states are checked.
  EXPECT_TRUE(ButtonOn(card, "EditorBinding_PlayBtn")->IsActive());
  EXPECT_FALSE(ButtonOn(card, "EditorBinding_BuySongBtn")->IsActive());
}

TEST(Menu, TwoCardsPressedTogetherStartOneSongAndChargeOnce) {
  // 500 coins pay for either song, at 200 or 400, but not for both, which would cost 600.
  Song song({Tap(LaneKey::Left, 1)}, Returning([] { Song::Record().coin = 500; }));
  ASSERT_TRUE(Reaches(song, GUI_UIMainMenuHandler));
  song.Step(1);
  PressTogether(song, {ButtonOn(CardOf("Marsh Hoedown"), "EditorBinding_BuySongBtn"),
                       ButtonOn(CardOf("Neon Rooftops"), "EditorBinding_BuySongBtn")});
  ASSERT_TRUE(Reaches(song, GUI_UIGameplayHandler));
  const LumoUserData& record = Song::Record();
  const bool lily = record.IsFreeLevel(Level(kLilyPad)), disco = record.IsFreeLevel(Level(kDisco));
  // On two bools, unequal means that exactly one song was unlocked. Which of them wins is left
  // open, and the balance below follows the winner.
  EXPECT_NE(lily, disco);
  EXPECT_EQ(record.coin, 500 - (lily ? kLilyPadPrice : kDiscoPrice));
  // The record starts with no played songs, so a second start would show up here as 2.
  EXPECT_EQ(record.m_playedLevels.size(), 1u);
}

TEST(Menu, WithoutCoinsOrAnAdTheSongStaysLocked) {
  // One coin short, 199 against 200, tests the exact edge of the price.
  Song song({Tap(LaneKey::Left, 1)}, Returning([] { Song::Record().coin = kLilyPadPrice - 1; }));
  ASSERT_TRUE(Reaches(song, GUI_UIMainMenuHandler));
  song.Step(1);
  song.Click("EditorBinding_BuySongBtn");
  ASSERT_TRUE(Reaches(song, GUI_UIDialogHandler, 2));
  song.Step(1);
  EXPECT_TRUE(Song::Shows("Not enough cash to unlock"));
  song.Click("EditorBinding_OK");
  // The refused purchase must not have taken part of the price either.
  EXPECT_EQ(Song::Record().coin, kLilyPadPrice - 1);

  // The mashup tab's card takes its own template; no video is to be had, so it stays locked.
  for (const ui::VisibleObject& tab : Visible("EditorBinding_TabSelected")) {
    // The visible object is the tab's inner part; the tab's identity is its parent's name.
    if (tab.object->Parent()->Name() == "MASHUP") {
      PressTogether(song, {tab.object});
      // Pressing ran frames, so the rest of the list describes a screen that may have changed.
      break;
    }
  }
  song.Step(1);
  SceneObject* card = CardOf("Copper Moths");
  ASSERT_NE(card, nullptr);
  EXPECT_EQ(card->Parent()->Source()->Name(), "ItemMashupDetail");
  // A song from outside this tab has to be gone, which proves that the tab really switched.
  EXPECT_FALSE(Song::Shows("Lantern Walk"));
  PressTogether(song, {ButtonOn(card, "EditorBinding_PlayAdsBtn")});
  ASSERT_TRUE(Reaches(song, GUI_UIDialogHandler, 2));
  song.Step(1);
  EXPECT_TRUE(Song::Shows("No ads available, please try again later!"));
  EXPECT_FALSE(Song::Record().IsFreeLevel(Level(kMashup)));
  EXPECT_TRUE(Song::IsShown(GUI_UIMainMenuHandler));
}

TEST(Menu, ClosingTheSearchOnTheLoadingScreenLetsASongStartWithoutTheMenuOverIt) {
  Song song({Tap(LaneKey::Left, 1)}, Returning());
  // Start-up offers no rival search to close; should the loading screen still be left once the
  // songs have loaded, while the start-up ad may still come, that wait must not bring the menu
  // up over a song started meanwhile.
  ASSERT_TRUE(song.StepUntil([] { return TSystem::instance()->isLoadingDone; }, 5));
  ASSERT_TRUE(Song::IsShown(GUI_UILoadingHandler));
  // No close button can be pressed here, which is why the handler is called directly below.
  EXPECT_TRUE(Visible("EditorBinding_Close").empty());
  GUIManager::instance()
      ->GetGUI<UILoading>(GUI_UILoadingHandler)
      ->m_pvpLoading->EditorBinding_Close();
  // The short limit matters: the menu must come because of the close, not at the end of the
  // ordinary wait.
  ASSERT_TRUE(Reaches(song, GUI_UIMainMenuHandler, 2));
  // The menu can be shown before its cards are, so the button itself is waited for as well.
  ASSERT_TRUE(song.StepUntil([] { return !Visible("EditorBinding_PlayBtn").empty(); }, 5));
  song.Step(0.5);
  song.Click("EditorBinding_PlayBtn");
  ASSERT_TRUE(song.StepUntil([] { return Song::IsShown(GUI_UIGameplayHandler); }, 5));
  // Past the moment at which the menu would have opened, had the loading screen been left alone.
  song.Step(10);
  // Checked along with the menu's absence, so that a song which had simply ended could not pass.
  EXPECT_TRUE(Song::IsShown(GUI_UIGameplayHandler));
  EXPECT_FALSE(Song::IsShown(GUI_UIMainMenuHandler));
}

/// Whether a screen of the menu's, or the autoplay offer, is up.
bool AMenuScreenIsUp() {
  // The popup is not asked for through Song::IsShown like the screens below, and it may not exist
  // yet, hence the null test. A screen added to the cases of the next test belongs in this list
  // too.
  const Ref<UIGenericPopup> popups = UIGenericPopup::Instance;
  if (popups && popups->AutoplayPopup()->Object().IsActiveSelf()) return true;
  return std::ranges::any_of(
      std::initializer_list<int>{GUI_UIMainMenuHandler, GUI_UISettingsHandler, GUI_UISkinHandler,
                                 GUI_UILuckyWheelHandler, GUI_UIDailyRewardHandler,
                                 GUI_UIPvPHandler},
      [](int screen) { return Song::IsShown(screen); });
}

// A card starts its song when its button's effect ends. A screen opened from the menu meanwhile
// takes the menu's place in front, and the song is dropped rather than started beneath it.
TEST(Menu, AScreenOpenedDuringACardsEffectKeepsItsSongFromStarting) {
  struct Case {
    /// A header button, or the title of a second card, pressed during the effect.
    const char* press;
    /// What is in front afterwards.
    int shown;
  };
  const Case cases[] = {{"EditorBinding_LuckyWheel", GUI_UILuckyWheelHandler},
                        {"EditorBinding_DailyReward", GUI_UIDailyRewardHandler},
                        {"EditorBinding_Settings", GUI_UISettingsHandler},
                        {"EditorBinding_OpenPvP", GUI_UIPvPHandler},
                        {"EditorBinding_Skin", GUI_UISkinHandler},
                        // Lantern Walk is a replay: its start opens the autoplay offer.
                        {"Harbor Skip", GUI_UIMainMenuHandler}};
  for (const Case& test : cases) {
    SCOPED_TRACE(test.press);
    Song song({Tap(LaneKey::Left, 1)},
              Returning([] { Song::Record().SetPlayedLevel(Level(kFirstSpark)); }));
    bool beside = false;
    song.onFrame = [&] {
      // Gathered over the frames with |=, so an overlap of a single frame is still caught after it
      // has passed. It is set up before the menu is reached, so the launch is watched too.
      beside |= (Song::IsShown(GUI_UIGameplayHandler) || Song::IsShown(GUI_UILoadingHandler)) &&
                AMenuScreenIsUp();
    };
    ASSERT_TRUE(Reaches(song, GUI_UIMainMenuHandler));
    song.Step(1);
    // Only the case with two cards expects the menu itself in front. There Lantern Walk is pressed
    // first and Harbor Skip second; in the others Harbor Skip comes first and a header button
    // second.
    const bool secondCard = test.shown == GUI_UIMainMenuHandler;
    song.PressOnCard(secondCard ? "Lantern Walk" : "Harbor Skip", "EditorBinding_PlayBtn");
    // No step comes between the two presses, as the second has to land while the first card's
    // effect is still running.
    secondCard ? song.PressOnCard(test.press, "EditorBinding_PlayBtn") : song.Click(test.press);
    song.Step(8);
    EXPECT_FALSE(Song::IsShown(GUI_UIGameplayHandler));
    EXPECT_FALSE(Song::IsShown(GUI_UILoadingHandler));
    EXPECT_TRUE(Song::IsShown(test.shown));
    // Still the one entry from the preparation: a dropped song must not be counted as played.
    EXPECT_EQ(Song::Record().m_playedLevels.size(), 1u);
    if (test.shown == GUI_UIPvPHandler) {
      // The lobby's battle is then the one song that plays.
      song.Click("EditorBinding_OnPlayGame");
      ASSERT_TRUE(Reaches(song, GUI_UIGameplayHandler, 60));
      // The mode tells the lobby's battle from the card's song, which would also have brought up
      // the gameplay screen.
      EXPECT_EQ(LevelManager::Instance()->currentLevelDetail->playMode, PlayMode::PvPMode);
      // Gives the frame check time to see whether a menu screen stays up beside the battle.
      song.Step(2);
    }
    EXPECT_FALSE(beside);
  }
}

TEST(Menu, SettingsOpenOverTheMenu) {
  Song song({Tap(LaneKey::Left, 1)}, Returning());
  ASSERT_TRUE(Reaches(song, GUI_UIMainMenuHandler));
  song.Step(1);
  song.Click("EditorBinding_Settings");
  ASSERT_TRUE(Reaches(song, GUI_UISettingsHandler, 2));
  song.Click("EditorBinding_Close");
  song.Step(1);
  EXPECT_FALSE(Song::IsShown(GUI_UISettingsHandler));
}

// The presses below trace the cycle 1, 2, 3 in both directions: previous from 1 wraps to 3, and
// next from 3 wraps to 1.
TEST(Menu, DifficultyCyclesBothWaysAndIsStored) {
  Song song({Tap(LaneKey::Left, 1)}, Returning());
  ASSERT_TRUE(Reaches(song, GUI_UIMainMenuHandler));
  song.Step(1);
  SceneObject* card = CardOf("Marsh Hoedown");
  ASSERT_NE(card, nullptr);
  // A song whose difficulty was never changed reports the default from the level table.
  EXPECT_EQ(Song::Record().GetLevelDifficulty(kLilyPad), Level(kLilyPad).DefaultDifficulty);
  // The arrows sit under "Difficulty" rather than "Buttons", so ButtonOn does not find them. The
  // value returned is read from the record, so each step proves that it was stored.
  const auto press = [&](std::string_view button) {
    PressTogether(song, {card->Find("Difficulty")->Find(button)});
    return Song::Record().GetLevelDifficulty(kLilyPad);
  };
  EXPECT_EQ(press("EditorBinding_PreviousMode"), 1);
  EXPECT_EQ(press("EditorBinding_PreviousMode"), 3);
  EXPECT_TRUE(Song::Shows("HARD"));
  EXPECT_EQ(press("EditorBinding_NextMode"), 1);
  EXPECT_EQ(press("EditorBinding_NextMode"), 2);
  // Difficulty is kept for each song on its own, so cycling one card leaves another song alone.
  EXPECT_EQ(Song::Record().GetLevelDifficulty(kFirstSpark), 1);
}

TEST(Menu, SearchNarrowsTheTabBySongNameAndClosingRestoresIt) {
  Song song({Tap(LaneKey::Left, 1)}, Returning());
  ASSERT_TRUE(Reaches(song, GUI_UIMainMenuHandler));
  song.Step(1);
  song.Click("EditorBinding_Search");
  // Typed text needs a focused field, so opening the search has to give it the focus.
  ASSERT_NE(ui::InputField::Focused(), nullptr);
  InputFeed::Current().Type("sKIP!");
  song.Step(0.2);
  // The exclamation mark is dropped but the capitals stay as typed; the match with "Harbor Skip"
  // ignores case.
  EXPECT_EQ(Menu().m_currentSearchText, "sKIP");
  EXPECT_TRUE(Song::Shows("Harbor Skip"));
  EXPECT_FALSE(ShowsAny({"Lantern Walk", "Marsh Hoedown", "Neon Rooftops"}));

  // Six presses for four characters: the two extra ones meet an empty field and must do no harm.
  for (int left = 6; left > 0; --left) InputFeed::Current().PressEditKey(EditKey::Backspace);
  song.Step(0.2);
  EXPECT_TRUE(Song::Shows("Lantern Walk") && Song::Shows("Harbor Skip"));
  // Search rows keep the table's order; closing the search puts the first locked song on top.
  EXPECT_NE(Visible("Title").front().object->Parent(), CardOf("Marsh Hoedown"));
  song.Click("EditorBinding_Search");
  EXPECT_EQ(Visible("Title").front().object->Parent(), CardOf("Marsh Hoedown"));
}

TEST(Menu, SearchKeepsOnlyLettersDigitsSpacesStopsAndHyphensUpToFifteen) {
  // Characters are dropped, not replaced: both bytes of an accented letter vanish, so "déjà vu"
  // becomes "dj vu", the underscore goes, and twenty letters are cut to the first fifteen.
  const std::pair<std::string, std::string> cases[] = {{"Lily, Pad!", "Lily Pad"},
                                                       {"d\xc3\xa9j\xc3\xa0 vu", "dj vu"},
                                                       {"a.b-c_d", "a.b-cd"},
                                                       {"abcdefghijklmnopqrst", "abcdefghijklmno"}};
  for (const auto& [typed, kept] : cases) EXPECT_EQ(UIMainMenu::CleanSearchText(typed), kept);
}

struct DayCase {
  const char* name;
  // The last login, day index and claim state are what the record holds before launch; the want
  // fields are what it must hold afterwards.
  DateTime lastLogin, now;
  // Counts from 0, and 6 is the last slot: the day after it starts again at 0.
  int dayIndex;
  ClaimState claimed;
  int wantIndex;
  ClaimState wantClaimed;
  // Whether the launch counts as another day played, which raises the total from 0 to 1.
  bool newDay;
};

// A new calendar date moves the streak on, unless two whole days or more have passed since the
// last login, which restarts it.
TEST(Menu, EachNewCalendarDateMovesTheStreakOnOrRestartsIt) {
  const auto at = [](int year, int month, int day, int hour, int minute = 0) {
    return DateTime::FromParts(year, month, day, hour, minute);
  };
  const DateTime march = at(2027, 3, 1, 9);
  using enum ClaimState;
  // The date decides whether a new day has begun, and the elapsed time whether the streak
  // survives. From 27 February 12:00 to 1 March 09:00 is two dates but 45 hours, so index 5 moves
  // one step to 6; exactly 48 hours restarts at 0. A new day also puts the claim state back to
  // ClaimedFree.
  const DayCase cases[] = {
      {"a fresh record on the 1st", DateTime(), march, 0, ClaimedFree, 0, ClaimedFree, true},
      {"a month to the day", at(2027, 2, 1, 9), march, 4, AllClaimed, 0, ClaimedFree, true},
      {"yesterday", at(2027, 2, 28, 23), march, 3, AllClaimed, 4, ClaimedFree, true},
      {"yesterday, after the last slot", at(2027, 2, 28, 8), march, 6, AllClaimed, 0, ClaimedFree,
       true},
      {"earlier today", at(2027, 3, 1, 1), march, 2, AllClaimed, 2, AllClaimed, false},
      {"two dates back, 45 hours", at(2027, 2, 27, 12), march, 5, ClaimedX5, 6, ClaimedFree, true},
      {"two dates back over a month end, 26 hours", at(2027, 4, 29, 23), at(2027, 5, 1, 1), 1,
       AllClaimed, 2, ClaimedFree, true},
      {"two dates back over a year end, 25 hours", at(2026, 12, 30, 23, 30), at(2027, 1, 1, 0, 30),
       2, AllClaimed, 3, ClaimedFree, true},
      {"over a leap day, 47 hours 59 minutes", at(2028, 2, 28, 23), at(2028, 3, 1, 22, 59), 0,
       AllClaimed, 1, ClaimedFree, true},
      {"two minutes, over midnight", at(2027, 1, 31, 23, 59), at(2027, 2, 1, 0, 1), 3, AllClaimed,
       4, ClaimedFree, true},
      {"exactly two days", at(2027, 6, 29, 9), at(2027, 7, 1, 9), 3, AllClaimed, 0, ClaimedFree,
       true},
      {"three dates back over a month end, 49 hours", at(2027, 9, 29, 23), at(2027, 10, 2, 0), 3,
       AllClaimed, 0, ClaimedFree, true}};
  for (const DayCase& test : cases) {
    SCOPED_TRACE(test.name);
    Song song({Tap(LaneKey::Left, 1)}, Returning([&] {
                // The clock is set along with the record, before the launch compares the two.
                DateTime::SetNow(test.now);
                LumoUserData& record = Song::Record();
                record.lastLogin = test.lastLogin;
                record.dayIndex = test.dayIndex;
                record.todayClaimedState = test.claimed;
              }));
    ASSERT_TRUE(Reaches(song, GUI_UIMainMenuHandler));
    song.Step(0.5);
    const LumoUserData& record = Song::Record();
    EXPECT_EQ(record.dayIndex, test.wantIndex);
    EXPECT_EQ(record.todayClaimedState, test.wantClaimed);
    EXPECT_EQ(record.totalDaysPlayed, test.newDay ? 1 : 0);
    // Compares whole days, so the time of day at which the launch stamped the login does not
    // matter.
    EXPECT_EQ(record.lastLogin.DayNumber(), test.now.DayNumber());
    // The dot stays lit until everything is claimed, so only the launch on the same date, with
    // AllClaimed kept, expects it dark.
    EXPECT_EQ(Menu().m_background->m_noticeDotDailyReward->IsActive(),
              test.wantClaimed != AllClaimed);
  }
}

// Looks for this very object among the visible ones, so another object with the same name or text
// cannot stand in for it.
bool IsDrawn(const SceneObject& object) {
  return std::ranges::any_of(ui::VisibleObjects(), [&](const ui::VisibleObject& shown) {
    return shown.object == &object;
  });
}

TEST(Menu, ATabMarkedAsAnIconShowsItsIconAndOneWithoutAnIconItsName) {
  // RETRO is not a tab that the game has art for.
  const std::string tabs =
      "OrderID,TabID,Name,Width,IsSprite\nint,string,string,float,bool\n"
      "1,ALL,All,80,false\n2,HOT,Hot,72,true\n3,CHILL,Chill,82,TRUE\n4,RETRO,Retro,84,true\n";
  SongOptions options = Returning();
  // Replaces the tab table for this launch. Its second row gives the column types, and the flag is
  // written both as "true" and "TRUE" because both must be read as set.
  options.tables = {{"tabs.csv", tabs}};
  Song song({Tap(LaneKey::Left, 1)}, options);
  ASSERT_TRUE(Reaches(song, GUI_UIMainMenuHandler));
  song.Step(1);
  const auto& items = Menu().m_mainTabController->m_listMainTabs;
  // Must stop the test on a mismatch, as the loop indexes the four expectations by the tab's
  // position.
  ASSERT_EQ(items.size(), 4u);
  const std::pair<const char*, const char*> icons[] = {
      {nullptr, "All"}, {"tabs/hot", nullptr}, {"tabs/chill", nullptr}, {nullptr, "Retro"}};
  for (size_t k = 0; k < items.size(); ++k) {
    const TR_MainTabItem& tab = *items[k];
    SCOPED_TRACE(tab.TabID());
    const auto [icon, name] = icons[k];
    EXPECT_EQ(IsDrawn(tab.m_tabIcon->Object()), icon != nullptr);
    if (icon) {
      // Needed beside the comparison: if the art were missing, both sides could be null and still
      // be equal.
      EXPECT_NE(tab.m_tabIcon->sprite, nullptr);
      EXPECT_EQ(tab.m_tabIcon->sprite, Sprites::Find(icon));
    }
    EXPECT_EQ(IsDrawn(tab.m_tabText->Object()), name != nullptr);
    if (name) {
      EXPECT_TRUE(Song::Shows(name));
    }
  }
  // A tab that shows its icon must not show its name as well.
  EXPECT_FALSE(Song::Shows("Hot") || Song::Shows("Chill"));

  // The icon is the tab's face: touching it opens the tab.
  song.Touch(&items[1]->m_tabIcon->Object());
  song.Step(0.5);
  EXPECT_EQ(LevelManager::Instance()->currentTabID, "HOT");
  EXPECT_TRUE(Song::Shows("Harbor Skip"));
  EXPECT_FALSE(Song::Shows("Lantern Walk"));
  // Opening the tab must not turn its face back into text.
  EXPECT_TRUE(IsDrawn(items[1]->m_tabIcon->Object()));
}

TEST(Menu, TheWheelDotWaitsForTheFreeSpin) {
  const DateTime now = DateTime::FromParts(2027, 3, 1, 9);
  for (const bool fresh : {true, false}) {
    Song song({Tap(LaneKey::Left, 1)}, Returning([&] {
                DateTime::SetNow(now);
                // Puts the last free spin 14380 seconds back, which leaves 20 of the 14400 seconds
                // to wait. A fresh record has no such time set, and its spin is ready at once.
                if (!fresh) Song::Record().timeLastFreeSpin = now.PlusSeconds(-14400 + 20);
              }));
    std::vector<int> counted;
    ASSERT_TRUE(Reaches(song, GUI_UIMainMenuHandler));
    Menu().sig_onUpdateLuckyWheelTime.Connect(&Menu(), [&](int left) { counted.push_back(left); });
    const auto& dot = Menu().m_background->m_noticeDotLuckyWheel;
    EXPECT_EQ(dot->IsActive(), fresh);
    // With the spin ready there is no countdown to follow.
    if (fresh) continue;
    song.Step(3);
    EXPECT_FALSE(dot->IsActive());
    ASSERT_FALSE(counted.empty());
    EXPECT_LT(counted.back(), 20 - 7);  // The menu opens once the launch's ad window is over.
    // Less than 13 seconds were left at the last check, so 20 more take the countdown past its
    // end, where it must rest at 0.
    song.Step(20);
    EXPECT_TRUE(dot->IsActive());
    EXPECT_EQ(counted.back(), 0);
  }
}

TEST(Menu, ASongWithoutRightsForThisVersionIsLeftOutOfTheCatalogueAndItsSearch) {
  // Harbor Skip's rights are marked as needing a check.
  std::string songs = *Assets::Text("tables/songs.csv");
  const size_t row = songs.find("Harbor Skip");
  ASSERT_NE(row, std::string::npos);
  // Relies on the rights flag being the first ",false," after the song's name in its row; a column
  // added before it with that value would be changed instead.
  const size_t flag = songs.find(",false,", row);
  // 7 is the length of ",false,", so both commas are replaced along with the word and the row
  // keeps its columns.
  songs.replace(flag, 7, ",true,");
  struct Case {
    const char* name;
    bool checkLicense;
    std::string versionCheck;
    bool hidden;
  };
  const std::string version = Application::Version();
  // A song is hidden only when the check is on and the running version is in the list separated by
  // semicolons. The last case ends in empty entries, which must not match.
  const Case cases[] = {
      {"listed", true, "0.0.1;" + version, true},
      {"check off", false, version, false},
      {"not listed", true, "0.0.1;;", false},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    // As the remote configuration's defaults, which stand while no document is served.
    SongOptions options = Returning([&] {
      FirebaseManager& firebase = *FirebaseManager::Instance();
      // Parsed, changed and written back, so the other defaults stay as they are. The switch is
      // stored as the text "true" or "false", not as a JSON boolean.
      Json defaults = Json::Parse(*firebase.firebaseRemoteDefaultResources);
      defaults.Set("checkLicense", std::string(test.checkLicense ? "true" : "false"));
      defaults.Set("versionCheck", test.versionCheck);
      firebase.firebaseRemoteDefaultResources = defaults.Dump();
    });
    options.tables = {{"songs.csv", songs}};
    Song song({Tap(LaneKey::Left, 1)}, options);
    ASSERT_TRUE(Reaches(song, GUI_UIMainMenuHandler));
    song.Step(1);
    const LevelList& catalogue = LevelManager::Instance()->allLevels;
    const bool listed = std::ranges::any_of(catalogue, [](const LevelDataVXLData* level) {
      return level->GetSongData().SongName == "Harbor Skip";
    });
    EXPECT_EQ(listed, !test.hidden);
    // Checks the size too: the one marked song may be missing, and nothing else.
    EXPECT_EQ(std::ssize(catalogue),
              ConfigManager::Require<LevelDataVXLCollection>().Count() - (test.hidden ? 1 : 0));
    song.Click("EditorBinding_Search");
    InputFeed::Current().Type("skip");
    song.Step(0.2);
    // The search has to agree with the catalogue, so that a hidden song cannot be found by typing
    // its name.
    EXPECT_EQ(Song::Shows("Harbor Skip"), !test.hidden);
  }
}

}  // namespace
}  // namespace lumo
