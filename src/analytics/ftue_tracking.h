// The first-time-user funnel: each step's name carries how often it happened in this launch, and
// each distinct name is sent at most once per installation.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/storage/storage_data_base.h"

namespace lumo {

class FTUETrackingSavedData : public StorageDataBase {
 public:
  FTUETrackingSavedData() { saveName = "framework_ftue"; }

  /// Every funnel name sent since install, in order.
  std::vector<std::string> firedEvents;

  void Fields(auto& field) { field("firedEvents", firedEvents); }
};

/// The placement of the interstitial being shown, which the funnel's ad steps name.
struct FTUETrackingGlobalVariables {
  static inline std::string location;
};

/// Main thread only. Counters start at 1 with every launch and are not stored.
class FTUETracking {
 public:
  bool isFirstTimePlaying = true;
  int countLevelStarted = 1, countLevelEnd = 1;
  bool isInitDone = false;

  int countAOA_Show = 1, countAOA_Click = 1, countAOA_Finish = 1;
  int countLoadingIngame_Start = 1, countLoadingIngame_End = 1;
  int countUISpin_Open = 1, countUISpin_SpinFree = 1, countUISpin_SpinRV = 1, countUISpin_Close = 1;
  int countUIDailyReward_Open = 1, countUIDailyReward_Claim = 1, countUIDailyReward_ClaimX5 = 1,
      countUIDailyReward_Close = 1;
  int countUISkin_Open = 1, countUISkin_Buy = 1, countUISkin_BuySuccess = 1, countUISkin_Close = 1;
  int countWinX5 = 1, countPause_Home = 1, countPause_Restart = 1, countLoseInGame = 1;
  int countSong_Start = 1, countSong_End = 1;
  int countFullAds_Show = 1, countFullAds_Click = 1, countFullAds_Finish = 1;

  const std::optional<FTUETrackingSavedData>& TrackingSavedData() const {
    return trackingSavedData;
  }
  void LoadData();
  void SaveData() const;

  // Plain steps.
  void LogActionPhase();
  void LogLoadingEnd();
  void LogSkipTutorial();
  void LogTutorialEnd();
  void LogLoadingPercentage(float value);

  // Counted steps.
  void LogAOAShow();
  void LogAOAClick();
  void LogAOAFinish();
  void LogStartLoadingInGame();
  void LogEndLoadingInGame();
  void LogOpenUISpin();
  void SpinFree();
  void SpinRewardedVideo();
  void CloseUISpin();
  void OpenUIDailyReward();
  void ClaimDailyReward();
  void ClaimX5DailyReward();
  void CloseUIDailyReward();
  void OpenUISkin();
  void BuySkin();
  void CloseUISkin();
  void WinX5();
  void PauseHome();
  void PauseRestart();
  void LoseInGame();
  void InterstitialShow(const std::string& location);
  void InterstitialClick(const std::string& location);
  void InterstitialFinish(const std::string& location);

  // Compound steps: their parts share one count, which moves once after all of them.
  void BuySkinSuccess(const std::string& skinType, const std::string& skinID);
  void BuySkinSuccessUnlock(const std::string& skinType);
  void BuySkinSuccessName(const std::string& skinID);
  void LogSongStart(const std::string& tabName, const std::string& levelUnlockType);
  void SongStartTab(const std::string& tabName);
  void SongStartUnlock(const std::string& levelUnlockType);
  void SongStartCount();
  void LogSongEnd(const std::string& tabName);
  void SongEndTab(const std::string& tabName);
  void SongEndCount();

  /// "1_time", "2_times", ...
  static std::string CountText(int count);

 private:
  void Plain(const std::string& name);
  /// The rule of every counted step: the name takes the count, which then moves on.
  void Counted(const char* prefix, int& counter, const std::string& suffix = "");
  void Compound(const char* prefix, int count, const std::string& part = "");
  void Fire(const std::string& name);

  std::optional<FTUETrackingSavedData> trackingSavedData;
};

}  // namespace lumo
