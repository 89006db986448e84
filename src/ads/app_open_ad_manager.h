// Shows an app-open ad when the game starts and when it comes back from the background, loading
// it from the best of three ad units that has one.
#pragma once

#include <chrono>
#include <optional>

#include "app/singleton_mono.h"

namespace lumo {

class AppOpenAdManager : public SingletonMono<AppOpenAdManager> {
 public:
  static constexpr const char* ID_TIER_1 = "house-app-open-high";
  static constexpr const char* ID_TIER_2 = "house-app-open-medium";
  static constexpr const char* ID_TIER_3 = "house-app-open-all";

  static inline bool ConfigOpenApp = true;
  static inline bool ConfigResumeApp = true;
  static inline bool ResumeFromAds = false;

  /// Loaded less than four hours ago.
  bool IsAdAvailable() const;
  int TierIndex() const { return tierIndex; }

  void InitAOA();
  void LoadAd() { LoadAOA(); }
  void LoadAOA();
  void ShowAdIfAvailable();

  void OnApplicationPause(bool paused) override;

 private:
  void OnAdDismissed();

  std::optional<std::chrono::system_clock::time_point> loadTime;
  bool isShowingAd = false;
  bool showFirstOpen = false;
  int tierIndex = 1;
};

}  // namespace lumo
