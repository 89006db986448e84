// Keeps the analytics user properties up to date: ad and play counters, ids and foreground time.
#pragma once

#include <chrono>
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "engine/object/component.h"

namespace lumo {

/// Counters live in the preference store under the keys below, and are reported through the key
/// map, whose few odd pairs reports rely on. Main thread only.
class UserPropertiesTracker : public Component {
 public:
  static constexpr const char* AB = "ab";
  static constexpr const char* UID = "uid";
  static constexpr const char* BANNERADS_CLICK = "bannerads_click";
  static constexpr const char* BANNERADS_SHOW = "bannerads_show";
  static constexpr const char* FULLADS_CLICK = "fullads_click";
  static constexpr const char* FULLADS_FINISH = "fullads_finish";
  static constexpr const char* FULLADS_SHOW = "fullads_show";
  static constexpr const char* VIDEOADS_CLICK = "videoads_click";
  static constexpr const char* VIDEOADS_FINISH = "videoads_finish";
  static constexpr const char* VIDEOADS_SHOW = "videoads_show";
  static constexpr const char* IAPLTV = "iapltv";
  static constexpr const char* LVL = "lvl";
  static constexpr const char* SCREEN = "screen";
  static constexpr const char* SESSION = "session";
  static constexpr const char* SESSION_DURATION = "session_duration";
  static constexpr const char* SONG_BUY = "song_buy";
  static constexpr const char* SONG_END = "song_end";
  static constexpr const char* SONG_START = "song_start";
  static constexpr const char* TOTAL_TIME = "total_time";
  static constexpr const char* PLAY_TIME = "play_time";
  static constexpr const char* CCOL = "ccol";
  static constexpr const char* COWN = "cown";
  static constexpr const char* SCOL = "scol";
  static constexpr const char* SOWN = "sown";
  static constexpr const char* APPFLYER_ID = "appsflyer_id";

  using TimePoint = std::chrono::system_clock::time_point;

  /// The registered tracker, or none with an error logged.
  static Ref<UserPropertiesTracker> Instance();

  std::map<std::string, std::string> keyMap;
  /// Empty until the first measurement.
  std::optional<TimePoint> curTotalTime, curPlayTime;
  float playTimePassed = 0;

  bool SetProperty(const std::string& key, const std::optional<std::string>& value);

  void AddInterstitialClickCount() { AddCount(FULLADS_CLICK); }
  void AddInterstitialShowCount() { AddCount(FULLADS_SHOW); }
  void AddInterstitialFinishCount() { AddCount(FULLADS_FINISH); }
  void AddRewardVideoClickCount() { AddCount(VIDEOADS_CLICK); }
  void AddRewardVideoShowCount() { AddCount(VIDEOADS_SHOW); }
  void AddRewardVideoFinishCount() { AddCount(VIDEOADS_FINISH); }
  void AddBannerAdsClickCount() { AddCount(BANNERADS_CLICK); }
  void AddBannerAdsShowCount() { AddCount(BANNERADS_SHOW); }
  void AddIAPLtvCount() { AddCount(IAPLTV); }
  void AddSessionCount() { AddCount(SESSION); }
  void AddSongBuy() { AddCount(SONG_BUY); }
  void AddSownCount() { AddCount(SOWN); }
  void AddSongStart();
  void AddSongEnd();

  void SetUID(const std::string& value) { SetProperty(UID, value); }
  void SetAppsFlyerID(const std::string& id);
  void SetLevel(int32_t level) { SetProperty(LVL, std::to_string(level)); }
  void AddScreen(const std::string& screen) { SetProperty(SCREEN, screen); }
  void AddSessionDuration(int32_t seconds) {
    SetProperty(SESSION_DURATION, std::to_string(seconds));
  }
  void SetABTestting(const std::string&) {}

  void AddTotalPlayTime(float seconds) { AddTime(TOTAL_TIME, seconds); }
  void AddTimeSP(float seconds) { AddTime(PLAY_TIME, seconds); }
  void AddPlayTimePass(float seconds) { playTimePassed += seconds; }
  void UpdateTotalPlayTime() { AddTotalPlayTime(static_cast<float>(GetDiffTotalDateTime())); }
  void UpdateTotalTimeSP() { AddTimeSP(playTimePassed); }
  double GetDiffTotalDateTime() { return Diff(curTotalTime); }
  double GetDiffPlayDateTime() { return Diff(curPlayTime); }

  static int GetCachedInt(const std::string& key);
  static float GetCachedFloat(const std::string& key);
  static void CacheInt(const std::string& key, int value);
  static void CacheFloat(const std::string& key, float value);
  static void CacheString(const std::string& key, const std::string& value);

  /// For tests: what "now" is. The wall clock unless set.
  static inline std::function<TimePoint()> clock;

  void OnCreate() override;
  /// The time in the foreground is measured from the start of the run, so that the part of it
  /// before the first pause is counted too.
  void OnStart() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;

 private:
  static TimePoint Now();
  void AddCount(const std::string& key);
  void AddTime(const std::string& key, float seconds);
  double Diff(std::optional<TimePoint>& stamp);

  static inline Ref<UserPropertiesTracker> instance;
  bool m_inForeground = true;
};

}  // namespace lumo
