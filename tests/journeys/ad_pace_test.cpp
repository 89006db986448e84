#include <gtest/gtest.h>

#include "app/gui/gui_name.h"
#include "app/lumo_user_data.h"
#include "engine/core/date_time.h"
#include "engine/core/time.h"
#include "engine/io/assets.h"
#include "engine/object/scene_object.h"
#include "engine/ui/ui_frame.h"
#include "services/house_ad_presenter.h"
#include "support/analytics_events.h"
#include "support/song.h"

namespace lumo {
namespace {

using namespace GUIName;

/// About as long as a shipped song.
constexpr double kSongSeconds = 95;
const DateTime kNow = DateTime::FromParts(2027, 3, 1, 9);

/// The catalogue, with every song playing the test's short chart.
std::string ShortSongs() {
  std::string table = *Assets::Text("tables/songs.csv"), out;
  size_t line = 0;
  for (size_t start = 0; start < table.size(); ++line) {
    size_t end = table.find('\n', start);
    if (end == std::string::npos) end = table.size();
    std::string row = table.substr(start, end - start);
    start = end + 1;
    if (line >= 2 && !row.empty()) {
      // LinkMp3 and LinkJson are the sixth and seventh cells.
      size_t cell = 0;
      for (int comma = 0; comma < 5; ++comma) cell = row.find(',', cell) + 1;
      const size_t after = row.find(',', row.find(',', cell) + 1);
      row.replace(cell, after - cell, "songs/first_spark.mp3,songs/first_spark.json");
    }
    out += row + '\n';
  }
  return out;
}

std::vector<ChartNote> Notes() {
  std::vector<ChartNote> notes;
  for (int i = 0; i < 8; ++i) notes.push_back(Tap(static_cast<LaneKey>(i % 4), 1 + i * 0.5));
  return notes;
}

/// Counts the interstitials that show, whoever asked for them; each closes by itself.
struct AdCount {
  int shown = 0;
  bool showing = false;
  void Watch(Song& song) {
    song.onFrame = [this] {
      const bool now = HouseAdPresenter::Current().Showing() == HouseAdKind::Interstitial;
      shown += now && !showing;
      showing = now;
    };
  }
};

/// The interstitials asked for so far, shown or passed over.
int Requests(const Song& song) {
  return static_cast<int>(std::ranges::count(
      SinkNames(song.DataFile("analytics.jsonl"), "analytics"), "FullAds_Show_Enter"));
}

bool ShowsButton(std::string_view name) {
  return std::ranges::any_of(ui::VisibleObjects(), [&](const ui::VisibleObject& shown) {
    return shown.object->Name() == name;
  });
}

/// Taps the button once no ad covers it.
void TapWhenFree(Song& song, std::string_view name, double within = 20) {
  ASSERT_TRUE(song.StepUntil(
      [&] { return !HouseAdPresenter::Current().Showing() && ShowsButton(name); }, within))
      << name;
  song.Step(0.5);
  song.Click(name);
}

/// The player spends on the menu what a shipped song would have lasted beyond the short one.
void LastAsLongAsAShippedSong(Song& song, double since) {
  ASSERT_TRUE(song.ReachMenu(30));
  song.Step(std::max(0.0, kSongSeconds - (Time::Real() - since)));
}

/// From the menu: a song won, its bonus declined, and home.
void WinFromTheMenu(Song& song) {
  const double start = Time::Real();
  TapWhenFree(song, "EditorBinding_PlayBtn");
  // A song played before offers autoplay first; this player declines it.
  ASSERT_TRUE(song.StepUntil(
      [] {
        return Song::IsShown(GUI_UIGameplayHandler) ||
               ShowsButton("EditorBinding_OnNoThanksButton");
      },
      20));
  if (!Song::IsShown(GUI_UIGameplayHandler)) TapWhenFree(song, "EditorBinding_OnNoThanksButton");
  song.Start();
  song.PlayPerfectly();
  ASSERT_TRUE(song.StepUntil([] { return Song::IsShown(GUI_UIEndGameHandler); }));
  song.Step(2);
  TapWhenFree(song, "EditorBinding_NoThanksResult");
  LastAsLongAsAShippedSong(song, start);
}

// With the remote values the game ships.
TEST(AdPace, ANewPlayerMeetsNoInterstitialInTheTutorialAndTheTwoSongsAfterIt) {
  Song song(
      Notes(),
      {.fps = 20, .firstPlay = true, .adsFill = true, .tables = {{"songs.csv", ShortSongs()}}});
  AdCount ads;
  ads.Watch(song);
  const double start = Time::Real();
  song.PlayPerfectly();
  ASSERT_TRUE(song.StepUntil([] { return Song::IsShown(GUI_UIEndGameHandler); }));
  song.Step(2);
  TapWhenFree(song, "EditorBinding_NoThanksResult");
  // The daily reward opens on the menu; closing it asks for an interstitial too.
  ASSERT_TRUE(song.StepUntil([] { return Song::IsShown(GUI_UIDailyRewardHandler); }));
  TapWhenFree(song, "EditorBinding_Close");
  LastAsLongAsAShippedSong(song, start);
  for (int i = 0; i < 2; ++i) WinFromTheMenu(song);
  ASSERT_TRUE(song.ReachMenu());
  EXPECT_GE(Time::Real(), 3 * kSongSeconds);
  // The results after the tutorial, the daily reward, and each song's start, win and way home.
  EXPECT_GE(Requests(song), 7);
  EXPECT_EQ(ads.shown, 0);
}

TEST(AdPace, AReturningPlayerWhoWinsSixSongsMeetsAtMostOneInterstitialInTwo) {
  Song song(Notes(), {.fps = 20,
                      .adsFill = true,
                      .tables = {{"songs.csv", ShortSongs()}},
                      .prepare =
                          [] {
                            DateTime::SetNow(kNow);
                            LumoUserData& record = Song::Record();
                            record.isFirstTimePlay = false;
                            record.lastLogin = kNow;
                            record.todayClaimedState = ClaimState::AllClaimed;
                          },
                      .start = false});
  AdCount ads;
  ads.Watch(song);
  constexpr int kSongs = 6;
  ASSERT_TRUE(song.ReachMenu());
  for (int i = 0; i < kSongs; ++i) WinFromTheMenu(song);
  ASSERT_TRUE(song.ReachMenu());
  EXPECT_GE(Time::Real(), kSongs * kSongSeconds);
  EXPECT_GE(Requests(song), 3 * kSongs);
  EXPECT_GE(ads.shown, 1);
  EXPECT_LE(ads.shown, kSongs / 2);
}

}  // namespace
}  // namespace lumo
