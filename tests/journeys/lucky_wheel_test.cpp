/*
 * Spins the wheel in a running game and compares three things: the coins in the record, the
 * segment under the pointer, and what the screen shows meanwhile. The prize is recorded when the
 * spin starts and shown when the wheel stops, so a spin may be cut short without losing or
 * doubling it. Other tests rewrite the weights in the loaded table, close the screen and open it
 * again before spinning. A returning player and a fixed clock keep the daily reward from covering
 * the menu.
 */
#include <map>

#include <gmock/gmock.h>

#include "app/gui/gui_manager.h"
#include "app/gui/gui_name.h"
#include "app/lumo_user_data.h"
#include "content/config_manager.h"
#include "content/tables/reward_tables.h"
#include "engine/core/date_time.h"
#include "engine/object/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "screens/tr_main_menu_background.h"
#include "screens/ui_lucky_wheel.h"
#include "screens/ui_main_menu.h"
#include "screens/widgets/tr_state_visual_toggle.h"
#include "services/house_ad_presenter.h"
#include "support/song.h"

namespace lumo {
namespace {

using namespace GUIName;

const DateTime kNow = DateTime::FromParts(2027, 3, 1, 9);

SongOptions Returning(std::function<void()> prepare = {}) {
  // The function is kept by value, as it is called during the launch, after Returning has ended.
  return {.fps = 20,
          .prepare =
              [prepare] {
                // The clock is set before anything that depends on the day. The caller's own
                // changes come last, so they win over the ones made here.
                DateTime::SetNow(kNow);
                Song::Record().isFirstTimePlay = false;
                // Yesterday's reward is all taken, so that the daily screen stays shut.
                Song::Record().lastLogin = kNow;
                Song::Record().todayClaimedState = ClaimState::AllClaimed;
                if (prepare) prepare();
              },
          .start = false};
}

UILuckyWheel& Wheel() {
  return *GUIManager::instance()->GetGUI<UILuckyWheel>(GUI_UILuckyWheelHandler);
}

void OpenWheel(Song& song) {
  ASSERT_TRUE(song.StepUntil([] { return Song::IsShown(GUI_UIMainMenuHandler); }));
  song.Step(1);
  song.Click("EditorBinding_LuckyWheel");
  ASSERT_TRUE(song.StepUntil([] { return Song::IsShown(GUI_UILuckyWheelHandler); }, 2));
  song.Step(0.5);
}

LuckyWheelDataCollection& Table() {
  // ConfigManager hands out a const table. The cast lets a test change the one that the running
  // game uses, so a test that needs the shipped rows again must keep a copy.
  return const_cast<LuckyWheelDataCollection&>(ConfigManager::Require<LuckyWheelDataCollection>());
}

/// The amount that the segment under the pointer shows.
int AmountUnderPointer() {
  // AwardKey counts segments from 0 and the table's slots from 1, so key 0 is slot 1. Without a
  // matching row the answer is -1, which no payment equals.
  const int key = UILuckyWheel::AwardKey(Wheel().luckyWheel->GetTransform().LocalEuler().z);
  for (const LuckyWheelDataData& row : Table())
    if (row.Slot - 1 == key) return row.Amount;
  return -1;
}

TEST(LuckyWheel, AFreeSpinPaysWhereTheWheelStopsAndAnAdSpinWithoutAnAdPaysNothing) {
  Song song({Tap(LaneKey::Left, 1)}, Returning());
  OpenWheel(song);
  EXPECT_TRUE(Wheel().m_spinBtn->IsOn());
  song.Click("EditorBinding_FreeSpin");
  // A second press while it turns is ignored.
  Wheel().EditorBinding_FreeSpin();
  // Five seconds outlast the turn, so the wheel stands still when the pointer is read.
  song.Step(5);
  const int paid = static_cast<int>(Song::Record().coin);
  EXPECT_EQ(paid, AmountUnderPointer());
  EXPECT_EQ(Song::Record().timeLastFreeSpin.DayNumber(), kNow.DayNumber());
  EXPECT_FALSE(Wheel().m_spinBtn->IsOn());
  // Five seconds of a four-hour wait have passed. One second either way is allowed for the frames
  // around the press.
  EXPECT_TRUE(Song::Shows("3:59:55") || Song::Shows("3:59:54") || Song::Shows("3:59:56"));

  song.Click("EditorBinding_AdsSpin");
  song.Step(1);
  EXPECT_TRUE(Song::Shows("No ads available, please try again later!"));
  song.Step(5);
  EXPECT_EQ(Song::Record().coin, paid);

  song.Relaunch();
  ASSERT_TRUE(song.StepUntil([] { return Song::IsShown(GUI_UIMainMenuHandler); }));
  EXPECT_EQ(Song::Record().coin, paid);
  song.Step(1);
  song.Click("EditorBinding_LuckyWheel");
  song.Step(1);
  // The used spin is part of the record, so a relaunch does not bring it back.
  EXPECT_FALSE(Wheel().m_spinBtn->IsOn());
}

TEST(LuckyWheel, TheBalanceOnScreenWaitsForTheWheelToStopThoughTheRecordHasThePrizeAtOnce) {
  Song song({Tap(LaneKey::Left, 1)}, Returning([] { Song::Record().coin = 1234; }));
  OpenWheel(song);
  const ui::Text& balance =
      *GUIManager::instance()->GetGUI<UIMainMenu>(GUI_UIMainMenuHandler)->m_background->m_txtMoney;
  ASSERT_EQ(balance.GetText(), "1234");
  song.Click("EditorBinding_FreeSpin");
  // Read right after the click, before a frame has run: the prize is already in the record, while
  // the text must still say 1234.
  const int64_t paid = Song::Record().coin;
  EXPECT_GT(paid, 1234);
  // The limit of 200 frames is ten seconds, so a wheel that never stops fails the check below and
  // does not hang the test.
  for (int frame = 0; Wheel().isSpinning && frame < 200; ++frame) {
    EXPECT_EQ(balance.GetText(), "1234");
    song.Frame(1.0 / 20);
  }
  EXPECT_FALSE(Wheel().isSpinning);
  EXPECT_EQ(balance.GetText(), std::to_string(paid));
  EXPECT_EQ(Song::Record().coin, paid);
}

// Whichever spin turns the wheel, neither spin button may look ready to press until it stops, and a
// touch on one meanwhile does nothing.
TEST(LuckyWheelThreaded, WhileTheWheelTurnsNeitherSpinButtonLooksReady) {
  for (const bool byAd : {false, true}) {
    SCOPED_TRACE(byAd ? "an ad spin" : "a free spin");
    SongOptions options = Returning();
    // With an ad available, the ad button leads to a real spin.
    options.adsFill = true;
    Song song({Tap(LaneKey::Left, 1)}, options);
    OpenWheel(song);
    const UILuckyWheel& wheel = Wheel();
    std::vector<ui::Button*> buttons{wheel.m_adsSpinButton.Get()};
    // After a free spin its button gives way to the countdown.
    if (byAd) buttons.push_back(wheel.m_freeSpinButton.Get());
    for (const ui::Button* button : buttons) ASSERT_EQ(button->Tint(), kWhite);

    song.Click(byAd ? "EditorBinding_AdsSpin" : "EditorBinding_FreeSpin");
    // The ad plays out first and the wheel turns after it. The extra 0.2 seconds reach into the
    // turn.
    if (byAd) song.Step(HouseAdPresenter::kRewardedSeconds + 0.2);
    ASSERT_TRUE(wheel.isSpinning);
    const int64_t paid = Song::Record().coin;
    // The final angle is settled when the spin starts. An unchanged angle and balance later show
    // that the touches began no second spin.
    const float angle = wheel.finalAngle;
    song.Step(0.5);
    for (ui::Button* button : buttons) {
      EXPECT_FALSE(button->IsInteractable());
      EXPECT_EQ(button->Tint(), button->disabledTint);
      song.Touch(&button->Object());
    }
    song.Step(0.5);
    // The touch on the ad button must not have opened an ad either.
    EXPECT_FALSE(HouseAdPresenter::Current().Showing());
    EXPECT_EQ(Song::Record().coin, paid);
    EXPECT_EQ(wheel.finalAngle, angle);

    ASSERT_TRUE(song.StepUntil([&] { return !wheel.isSpinning; }, 5));
    for (const ui::Button* button : buttons) {
      EXPECT_TRUE(button->IsInteractable());
      EXPECT_EQ(button->Tint(), kWhite);
    }
  }
}

TEST(LuckyWheel, TheSpokesStayInsideTheRims) {
  Song song({Tap(LaneKey::Left, 1)}, Returning());
  OpenWheel(song);
  SceneObject& wheel = *Wheel().luckyWheel;
  // The rims are the discs that fill the wheel; the innermost is the face the spokes lie on.
  float face = 1e9f;
  for (SceneObject* child : wheel.Children()) {
    const auto& rect = ui::RectTransform::Of(*child);
    // Anchors at 0 and 1 stretch a child over its whole parent. Half the width of the smallest
    // such image is the radius that the bars must stay within.
    if (child->Get<ui::Image>() && rect.AnchorMin() == Vec2(0) && rect.AnchorMax() == Vec2(1))
      face = std::min(face, rect.Size().x / 2);
  }
  int spokes = 0;
  for (SceneObject* child : wheel.Children()) {
    if (child->Name() != "Spoke") continue;
    for (SceneObject* bar : child->Children()) {
      ++spokes;
      const auto& rect = ui::RectTransform::Of(*bar);
      // Adding half the size to the absolute position gives the corner farthest from the centre. A
      // bar at (0, 50) of size (4, 100) reaches (2, 100), about 100.02 away.
      EXPECT_LT(glm::length(glm::abs(rect.AnchoredPosition()) + rect.Size() / 2.0f), face);
    }
  }
  // Without this count the test would also pass if no bar had been found.
  EXPECT_EQ(spokes, UILuckyWheel::kSegments);
}

TEST(LuckyWheel, ASpinCutShortByClosingOrQuittingIsPaidOnce) {
  Song song({Tap(LaneKey::Left, 1)}, Returning());
  OpenWheel(song);
  song.Click("EditorBinding_FreeSpin");
  song.Step(1);
  song.Click("EditorBinding_Close");
  song.Step(5);
  const int64_t afterClose = Song::Record().coin;
  // Closing after one second cuts the turn short, and the prize is there all the same.
  EXPECT_GT(afterClose, 0);
  EXPECT_FALSE(Song::IsShown(GUI_UILuckyWheelHandler));

  song.Click("EditorBinding_LuckyWheel");
  song.Step(1);
  // The button has given way to the countdown after the first spin, so its handler is called
  // directly.
  Wheel().EditorBinding_FreeSpin();
  song.Step(1);
  const int64_t afterSecond = Song::Record().coin;
  EXPECT_GT(afterSecond, afterClose);
  song.Relaunch();
  ASSERT_TRUE(song.StepUntil([] { return Song::IsShown(GUI_UIMainMenuHandler); }));
  // The quit comes in the middle of the turn. An equal balance shows that the prize is neither
  // lost nor paid again at the next launch.
  EXPECT_EQ(Song::Record().coin, afterSecond);
}

TEST(LuckyWheel, EachRowComesAtItsOwnRateAndPaysItsOwnAmount) {
  Song song({Tap(LaneKey::Left, 1)}, Returning());
  OpenWheel(song);
  const auto spin = [&] {
    const int64_t before = Song::Record().coin;
    Wheel().EditorBinding_FreeSpin();
    // One frame of 4.1 seconds covers the whole turn and a short one follows it to settle the end,
    // which keeps the many spins below quick.
    song.Frame(4.1);
    song.Frame(0.05);
    const int paid = static_cast<int>(Song::Record().coin - before);
    EXPECT_EQ(paid, AmountUnderPointer());
    return paid;
  };

  // A lone weight always wins, whichever row carries it.
  const std::vector<LuckyWheelDataData> shipped(Table().begin(), Table().begin() + 6);
  for (int only = 0; only < 6; ++only) {
    for (int row = 0; row < 6; ++row) {
      LuckyWheelDataData changed = shipped[row];
      changed.Rate = row == only ? 1 : 0;
      Table().Set(row, changed);
    }
    // The screen is closed and opened again so that it starts from the changed weights.
    Wheel().Hide();
    song.Step(1);
    song.Click("EditorBinding_LuckyWheel");
    song.Step(1);
    for (int each = 0; each < 3; ++each) EXPECT_EQ(spin(), shipped[only].Amount) << "row " << only;
  }

  // The shipped weights go back before the rates are measured.
  for (int row = 0; row < 6; ++row) Table().Set(row, shipped[row]);
  Wheel().Hide();
  song.Step(1);
  song.Click("EditorBinding_LuckyWheel");
  song.Step(1);
  constexpr int kSpins = 1500;
  std::map<int, int> count;
  // Wins are counted by amount, so the rows need different amounts; two equal ones would share a
  // count.
  for (int each = 0; each < kSpins; ++each) count[spin()] += 1;
  int total = 0;
  for (const auto& row : shipped) total += row.Rate;
  for (const auto& row : shipped) {
    const double expected = static_cast<double>(row.Rate) / total;
    // For a row with a quarter of the weight, the standard error over 1500 spins is about 0.011,
    // so the tolerance is about three of them.
    EXPECT_NEAR(static_cast<double>(count[row.Amount]) / kSpins, expected, 0.035) << row.Amount;
  }
}

TEST(LuckyWheel, ATableWithTooFewRowsOrNoWeightDoesNotTurn) {
  Song song({Tap(LaneKey::Left, 1)}, Returning());
  OpenWheel(song);
  const std::vector<LuckyWheelDataData> shipped(Table().begin(), Table().end());
  for (int row = 0; row < 6; ++row) {
    LuckyWheelDataData changed = shipped[row];
    // All six rows stay but their weights add up to 0, which leaves nothing to choose from.
    changed.Rate = 0;
    Table().Set(row, changed);
  }
  Wheel().Hide();
  song.Step(1);
  song.Click("EditorBinding_LuckyWheel");
  song.Step(1);
  EXPECT_FALSE(Wheel().CanSpin());
  EXPECT_FALSE(Wheel().m_freeSpinButton->IsInteractable());
  // The handler is called past the disabled button and must refuse by itself.
  Wheel().EditorBinding_FreeSpin();
  song.Step(5);
  EXPECT_EQ(Song::Record().coin, 0);
  EXPECT_FALSE(Wheel().isSpinning);
}

TEST(LuckyWheel, BlankRowsOfASpreadsheetLeaveTheWheelTurning) {
  SongOptions options = Returning();
  // Rows of bare commas and CRLF line ends, in the middle and at the end. The blank rows must not
  // count, which leaves the six real ones.
  options.tables = {{"lucky_wheel.csv",
                     "Slot,Amount,Rate\r\nint,int,int\r\n1,50,3\r\n,,\r\n2,100,3\r\n3,150,2\r\n"
                     "4,200,2\r\n5,300,1\r\n6,400,1\r\n,,\r\n,,\r\n"}};
  Song song({Tap(LaneKey::Left, 1)}, options);
  OpenWheel(song);
  EXPECT_EQ(Table().Count(), 6);
  EXPECT_TRUE(Wheel().CanSpin());
  Wheel().EditorBinding_FreeSpin();
  song.Step(5);
  EXPECT_GT(Song::Record().coin, 0);
}

}  // namespace
}  // namespace lumo
