// Turns a few game moments into product events, each sent under its name and again with the
// connection label appended.
#pragma once

#include <string>

#include "analytics/event_params.h"

namespace lumo {

/// Main thread only.
class ProductTracking {
 public:
  void TrackGameStart(const std::string& songName);
  void TrackGameWin(const std::string& songName, const std::string& playTime);
  void TrackGameLose(const std::string& songName, const std::string& playTime);
  void TrackRewardedVideoShow(const std::string& songName);
  void TrackInterstitialShow(const std::string& songName);
  void TrackLevelReach(int32_t levelCount);
  void TrackDaysPlaying(int32_t dayCount);
  void TrackSongStartTab(const std::string& tabName);
  void TrackSongStartEnemy(const std::string& enemyID);
  void TrackSpentCoinSkin(const std::string& skinName);
  void TrackWatchedRVSkin(const std::string& skinName, int32_t amount);

  /// Connection, location, seconds since launch and the local "hour:minute".
  static EventParams GetDefaultParams();

 private:
  /// Both sends share the map, so the second carries the count of its own name.
  static void Send(const std::string& name, EventParams* params);
  static void SendWithDefaults(const std::string& name, EventParams own);
};

}  // namespace lumo
