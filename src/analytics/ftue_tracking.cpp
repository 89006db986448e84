/*
 * Builds the funnel's event names and sends each one once. Public steps go through Plain, Counted
 * or Compound, which drop the step unless isFirstTimePlaying is set and then hand a finished name
 * to Fire. Fire checks the name against the saved list, adds it and sends it. LoadData has to run
 * before the first step, and SaveData has to follow for the list to reach storage, since Fire
 * changes it in memory only.
 */
#include "analytics/ftue_tracking.h"

#include <algorithm>

#include <fmt/format.h>

#include "analytics/analytic_service.h"
#include "analytics/ftue_tracking_const.h"

namespace lumo {

using Event = FTUEGameTrackingConst::Event;
using Key = FTUEGameTrackingConst::Key;

// An empty record is made first because the load is called on a record object. Its result then
// replaces that object, so names added since an earlier load survive only if they were saved.
void FTUETracking::LoadData() {
  if (!trackingSavedData) trackingSavedData.emplace();
  trackingSavedData = trackingSavedData->LoadData<FTUETrackingSavedData>();
  isInitDone = true;
}

void FTUETracking::SaveData() const {
  // Before LoadData there is no record, and nothing is written over the stored one.
  if (trackingSavedData) trackingSavedData->SaveData<FTUETrackingSavedData>();
}

std::string FTUETracking::CountText(int count) {
  return fmt::format("{}{}", count, count >= 2 ? "_times" : "_time");
}

void FTUETracking::Fire(const std::string& name) {
  // Nothing is sent before the record is loaded, or it would be sent again.
  if (!trackingSavedData) return;
  auto& fired = trackingSavedData->firedEvents;
  // The whole name is compared, count and suffix included, so "vx_winX5_1_time" does not hold back
  // "vx_winX5_2_times".
  if (std::ranges::find(fired, name) != fired.end()) return;
  fired.push_back(name);
  if (const auto analytics = AnalyticService::Instance()) analytics->LogEvent(name);
}

void FTUETracking::Plain(const std::string& name) {
  if (isFirstTimePlaying) Fire(name);
}

// The counter moves even when Fire drops the name, so it follows what happened in this launch and
// not what was sent. After a launch with three wins saved, the next launch's first three wins are
// silent and the fourth sends "vx_winX5_4_times".
void FTUETracking::Counted(const char* prefix, int& counter, const std::string& suffix) {
  if (!isFirstTimePlaying) return;
  const std::string name = prefix + CountText(counter) + suffix;
  ++counter;
  Fire(name);
}

// Takes the count by value and leaves it alone; the caller moves it once every part has been
// named.
void FTUETracking::Compound(const char* prefix, int count, const std::string& part) {
  if (isFirstTimePlaying) Fire(prefix + CountText(count) + part);
}

void FTUETracking::LogActionPhase() { Plain(Event::AP); }
void FTUETracking::LogLoadingEnd() { Plain(Event::LOADING_END); }
void FTUETracking::LogSkipTutorial() { Plain(Event::SKIP_TUTORIAL); }
void FTUETracking::LogTutorialEnd() { Plain(Event::TUTORIAL_END); }
void FTUETracking::LogLoadingPercentage(float value) {
  // Each distinct value makes its own name and its own entry in the saved list: 0.5 gives
  // "vx_loading_percentage_0.5".
  Plain(fmt::format("{}{}", Event::LOADING_PERCENTAGE, value));
}

void FTUETracking::LogAOAShow() { Counted(Event::AOA_SHOW, countAOA_Show); }
void FTUETracking::LogAOAClick() { Counted(Event::AOA_CLICK, countAOA_Click); }
void FTUETracking::LogAOAFinish() { Counted(Event::AOA_FINISH, countAOA_Finish); }
void FTUETracking::LogStartLoadingInGame() {
  Counted(Event::START_LOADING_INGAME, countLoadingIngame_Start);
}
void FTUETracking::LogEndLoadingInGame() {
  Counted(Event::END_LOADING_INGAME, countLoadingIngame_End);
}
void FTUETracking::LogOpenUISpin() { Counted(Event::OPEN_UISPIN, countUISpin_Open); }
void FTUETracking::SpinFree() { Counted(Event::SPIN_FREE, countUISpin_SpinFree); }
void FTUETracking::SpinRewardedVideo() { Counted(Event::SPIN_RV, countUISpin_SpinRV); }
void FTUETracking::CloseUISpin() { Counted(Event::CLOSE_UISPIN, countUISpin_Close); }
void FTUETracking::OpenUIDailyReward() {
  Counted(Event::OPEN_UIDAILYREWARD, countUIDailyReward_Open);
}
void FTUETracking::ClaimDailyReward() {
  Counted(Event::CLAIM_UIDAILYREWARD, countUIDailyReward_Claim);
}
void FTUETracking::ClaimX5DailyReward() {
  Counted(Event::CLAIMX5_UIDAILYREWARD, countUIDailyReward_ClaimX5);
}
void FTUETracking::CloseUIDailyReward() {
  Counted(Event::CLOSE_UIDAILYREWARD, countUIDailyReward_Close);
}
void FTUETracking::OpenUISkin() { Counted(Event::OPEN_UISKIN, countUISkin_Open); }
void FTUETracking::BuySkin() { Counted(Event::BUY_SKIN, countUISkin_Buy); }
void FTUETracking::CloseUISkin() { Counted(Event::CLOSE_UISKIN, countUISkin_Close); }
void FTUETracking::WinX5() { Counted(Event::WIN_X5, countWinX5); }
void FTUETracking::PauseHome() { Counted(Event::PAUSE_HOME, countPause_Home); }
void FTUETracking::PauseRestart() { Counted(Event::PAUSE_RESTART, countPause_Restart); }
void FTUETracking::LoseInGame() { Counted(Event::LOSE_INGAME, countLoseInGame); }
void FTUETracking::InterstitialShow(const std::string& location) {
  // One counter serves all locations: a first ad at "home" and a second at "shop" give
  // "vx_fullads_show_1_time_at_home" and "vx_fullads_show_2_times_at_shop".
  Counted(Event::FULLADS_SHOW, countFullAds_Show, Key::LOCATION + location);
}
void FTUETracking::InterstitialClick(const std::string& location) {
  Counted(Event::FULLADS_CLICK, countFullAds_Click, Key::LOCATION + location);
}
void FTUETracking::InterstitialFinish(const std::string& location) {
  Counted(Event::FULLADS_FINISH, countFullAds_Finish, Key::LOCATION + location);
}

// Both parts must run before the increment to carry the same number. Calling a part by itself
// leaves the count where it is, and the count moves here even when isFirstTimePlaying is off.
void FTUETracking::BuySkinSuccess(const std::string& skinType, const std::string& skinID) {
  BuySkinSuccessUnlock(skinType);
  BuySkinSuccessName(skinID);
  ++countUISkin_BuySuccess;
}
void FTUETracking::BuySkinSuccessUnlock(const std::string& skinType) {
  Compound(Event::BUY_SKIN_SUCCESS, countUISkin_BuySuccess, Key::UNLOCK_TYPE + skinType);
}
void FTUETracking::BuySkinSuccessName(const std::string& skinID) {
  Compound(Event::BUY_SKIN_SUCCESS, countUISkin_BuySuccess, Key::SKIN_NAME + skinID);
}

// One start sends up to three names. With tab "new" and unlock "Free" the first gives
// "vx_song_start_1_time_tab_new", "vx_song_start_1_time_unlock_Free" and the bare
// "vx_song_start_1_time".
void FTUETracking::LogSongStart(const std::string& tabName, const std::string& levelUnlockType) {
  SongStartTab(tabName);
  SongStartUnlock(levelUnlockType);
  SongStartCount();
  ++countSong_Start;
}
void FTUETracking::SongStartTab(const std::string& tabName) {
  Compound(Event::SONG_START, countSong_Start, Key::TAB + tabName);
}
void FTUETracking::SongStartUnlock(const std::string& levelUnlockType) {
  Compound(Event::SONG_START, countSong_Start, Key::UNLOCK_TYPE + levelUnlockType);
}
void FTUETracking::SongStartCount() { Compound(Event::SONG_START, countSong_Start); }

void FTUETracking::LogSongEnd(const std::string& tabName) {
  SongEndTab(tabName);
  SongEndCount();
  // Ends have their own counter, so the number of an end need not match that of its start.
  ++countSong_End;
}
void FTUETracking::SongEndTab(const std::string& tabName) {
  Compound(Event::SONG_END, countSong_End, Key::TAB + tabName);
}
void FTUETracking::SongEndCount() { Compound(Event::SONG_END, countSong_End); }

}  // namespace lumo
