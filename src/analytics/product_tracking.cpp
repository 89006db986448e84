/*
 * Sends product events through the analytic service, each under two names. Events with parameters
 * pass through SendWithDefaults, which starts from the common parameters, adds the event's own and
 * hands the map to Send. Events whose varying part is built into the name go to Send directly with
 * no map. The connection label is read at the moment of sending, so it must be up to date before a
 * Track call.
 */
#include "analytics/product_tracking.h"

#include <chrono>

#include <fmt/format.h>

#include "analytics/analytic_service.h"
#include "analytics/game_tracking_global.h"
#include "engine/core/date_time.h"
#include "engine/core/log.h"
#include "engine/core/time.h"

namespace lumo {

using Event = ProductGameTrackingConst::Event;
using Key = ProductGameTrackingConst::Key;

EventParams ProductTracking::GetDefaultParams() {
  EventParams params;
  // Entries are set one by one, so if a step throws, those already set are still returned and the
  // event goes out with fewer parameters instead of being lost.
  try {
    params.Set(GameTrackingGlobalConst::Key::CONNECTION, GameTrackingGlobalVariables::connection);
    params.Set(GameTrackingGlobalConst::Key::LOCATION, GameTrackingGlobalVariables::location);
    params.Set(Key::SESSION_TIME, static_cast<float>(Time::Real()));
    const DateTime now = DateTime::Now();
    // Neither number is padded: five past nine gives "9:5", not "09:05".
    params.Set(Key::LOCAL_TIME, fmt::format("{}:{}", now.Hour(), now.Minute()));
  } catch (const std::exception& error) {
    Log::Info("Product tracking exception {}", error.what());
  }
  return params;
}

// A null params means an event without parameters. The map is taken by pointer, not copied,
// because both sends work on the same one.
void ProductTracking::Send(const std::string& name, EventParams* params) {
  const auto analytics = AnalyticService::Instance();
  // Without a service the event is dropped; nothing is queued for later.
  if (!analytics) return;
  // With the label "online", level_win is repeated as level_win_online. While the label is still
  // empty the second name ends in a bare underscore.
  const std::string second = name + "_" + GameTrackingGlobalVariables::connection;
  if (params) {
    analytics->LogEvent(name, *params);
    analytics->LogEvent(second, *params);
  } else {
    analytics->LogEvent(name);
    analytics->LogEvent(second);
  }
}

void ProductTracking::SendWithDefaults(const std::string& name, EventParams own) {
  EventParams params = GetDefaultParams();
  // The defaults are set first and the event's own entries after them.
  for (const auto& [key, value] : own) params.Set(key, value);
  Send(name, &params);
}

void ProductTracking::TrackGameStart(const std::string& songName) {
  SendWithDefaults(Event::LEVEL_START, {{Key::SONG_NAME, songName}});
}
void ProductTracking::TrackGameWin(const std::string& songName, const std::string& playTime) {
  SendWithDefaults(Event::LEVEL_WIN, {{Key::SONG_NAME, songName}, {Key::PLAY_TIME, playTime}});
}
void ProductTracking::TrackGameLose(const std::string& songName, const std::string& playTime) {
  SendWithDefaults(Event::LEVEL_LOSE, {{Key::SONG_NAME, songName}, {Key::PLAY_TIME, playTime}});
}
void ProductTracking::TrackRewardedVideoShow(const std::string& songName) {
  SendWithDefaults(Event::REWARDED_VIDEO_SHOW, {{Key::SONG_NAME, songName}});
}
void ProductTracking::TrackInterstitialShow(const std::string& songName) {
  SendWithDefaults(Event::INTERSTITIAL_SHOW, {{Key::SONG_NAME, songName}});
}
void ProductTracking::TrackLevelReach(int32_t levelCount) {
  SendWithDefaults(Event::LEVEL_REACH, {{Key::LEVEL_COUNT, levelCount}});
}
void ProductTracking::TrackDaysPlaying(int32_t dayCount) {
  SendWithDefaults(Event::DAYS_PLAYING, {{Key::DAY_COUNT, dayCount}});
}
void ProductTracking::TrackSongStartTab(const std::string& tabName) {
  Send(Event::SONG_START_TAB + tabName, nullptr);
}
void ProductTracking::TrackSongStartEnemy(const std::string& enemyID) {
  Send(Event::SONG_START_ENEMY + enemyID, nullptr);
}
void ProductTracking::TrackSpentCoinSkin(const std::string& skinName) {
  Send(Event::SPENT_COIN_SKIN + skinName, nullptr);
}
void ProductTracking::TrackWatchedRVSkin(const std::string& skinName, int32_t amount) {
  // The amount is part of the name, so every different amount makes a separate event.
  Send(fmt::format("{}{}_{}", Event::WATCHED_RV_SKIN, skinName, amount), nullptr);
}

}  // namespace lumo
