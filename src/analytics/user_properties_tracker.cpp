#include "analytics/user_properties_tracker.h"

#include <utility>

#include <fmt/format.h>

#include "analytics/firebase_manager.h"
#include "engine/core/date_time.h"
#include "engine/core/log.h"
#include "engine/core/run.h"
#include "engine/host/application.h"
#include "engine/io/preferences.h"
#include "engine/object/scene_object.h"

namespace lumo {
namespace {

const ResetAtEndOfRun kReset([] { UserPropertiesTracker::clock = {}; });

/// Tracker key to user property, in the order they are reported.
constexpr std::pair<const char*, const char*> kKeyMap[] = {
    {"ab", "ab"},
    {"uid", "uid"},
    {"bannerads_click", "bannerads_click"},
    {"bannerads_show", "bannerads_show"},
    {"fullads_click", "fullads_click"},
    {"fullads_finish", "fullads_finish"},
    {"fullads_show", "fullads_show"},
    {"videoads_click", "videoads_click"},
    {"videoads_finish", "videoads_finish"},
    {"videoads_show", "videoads_show"},
    {"iapltv", "iapltv"},
    {"lvl", "lvl"},
    {"screen", "screen"},
    {"session", "session"},
    {"session_duration", "session_duration"},
    {"song_buy", "song_buy"},
    {"song_end", "song_end"},
    {"song_start", "song_start"},
    {"total_time", "total_time"},
    {"play_time", "play_time"},
    {"ccol", "song_end"},
    {"cown", "song_start"},
    {"scol", "total_time"},
    {"sown", "play_time"},
    {"appsflyer_id", "appsflyer_id"},
};

}  // namespace

Ref<UserPropertiesTracker> UserPropertiesTracker::Instance() {
  if (!instance) Log::Error("UserPropertiesTracker has no instance");
  return instance;
}

UserPropertiesTracker::TimePoint UserPropertiesTracker::Now() {
  if (clock) return clock();
  // The device's clock, which a hand-stepped host controls.
  return std::chrono::system_clock::time_point(
      std::chrono::duration_cast<std::chrono::system_clock::duration>(
          std::chrono::duration<double>(DateTime::Now().UnixSeconds())));
}

void UserPropertiesTracker::OnCreate() {
  if (!instance) {
    instance = this;
    for (const auto& [key, property] : kKeyMap) keyMap[key] = property;
  } else if (instance.Get() != this) {
    DestroyComponent();
  }
}

void UserPropertiesTracker::OnStart() {
  curTotalTime = Now();
  m_inForeground = !Application::IsPaused();
}

// Only the time in the foreground counts: a pause or the quit while in the background adds none.
void UserPropertiesTracker::OnApplicationPause(bool paused) {
  if (paused) {
    if (std::exchange(m_inForeground, false)) UpdateTotalPlayTime();
  } else {
    curTotalTime = Now();
    m_inForeground = true;
  }
}

void UserPropertiesTracker::OnApplicationQuit() {
  if (std::exchange(m_inForeground, false)) UpdateTotalPlayTime();
}

bool UserPropertiesTracker::SetProperty(const std::string& key,
                                        const std::optional<std::string>& value) {
  const Ref<FirebaseManager> manager = FirebaseManager::Instance();
  if (!manager) return false;
  const auto property = keyMap.find(key);
  if (property == keyMap.end()) {
    Log::Error("{} you are not init for this key, and it not be tracked!", Object().Name());
    return false;
  }
  if (!manager->IsFirebaseAnalyticInitSuccess() || !value) return false;
  Log::Info("UserPropertiesTracker [{}] : {}", key, *value);
  manager->SetUserProperty(property->second, *value);
  return true;
}

void UserPropertiesTracker::AddCount(const std::string& key) {
  const int value = GetCachedInt(key) + 1;
  SetProperty(key, std::to_string(value));
  CacheInt(key, value);
}

void UserPropertiesTracker::AddSongStart() {
  AddCount(SONG_START);
  curPlayTime = Now();
  playTimePassed = 0;
}

void UserPropertiesTracker::AddSongEnd() {
  AddCount(SONG_END);
  AddTimeSP(playTimePassed);
}

void UserPropertiesTracker::SetAppsFlyerID(const std::string& id) {
  SetProperty(APPFLYER_ID, id);
  Log::Error("Check ID = {}", id);
}

void UserPropertiesTracker::AddTime(const std::string& key, float seconds) {
  const float total = GetCachedFloat(key) + seconds;
  SetProperty(key, fmt::format("{}", total));
  CacheFloat(key, total);
}

double UserPropertiesTracker::Diff(std::optional<TimePoint>& stamp) {
  const TimePoint now = Now();
  if (!stamp) {
    stamp = now;
    return 0;
  }
  const double seconds = std::chrono::duration<double>(now - *stamp).count();
  stamp = now;
  return seconds;
}

int UserPropertiesTracker::GetCachedInt(const std::string& key) {
  return Preferences::GetInt(key, 0);
}
float UserPropertiesTracker::GetCachedFloat(const std::string& key) {
  return Preferences::GetFloat(key, 0);
}
void UserPropertiesTracker::CacheInt(const std::string& key, int value) {
  Preferences::SetInt(key, value);
}
void UserPropertiesTracker::CacheFloat(const std::string& key, float value) {
  Preferences::SetFloat(key, value);
}
void UserPropertiesTracker::CacheString(const std::string& key, const std::string& value) {
  Preferences::SetString(key, value);
}

}  // namespace lumo
