// Keeps the collapsible banner of the mobile-ads network at the bottom of the main menu.
#pragma once

#include <cstdint>
#include <string>

#include "app/singleton_mono.h"

namespace lumo {

class GoogleMobileAdsManager : public SingletonMono<GoogleMobileAdsManager> {
 public:
  /// The network's test unit, unless the ads manager names another.
  static constexpr const char* kDefaultAdUnitId = "house-collapsible-banner";

  float m_delayTimeRetryBanner = 1;

  /// An empty unit keeps the one there is.
  void Initialize(const std::string& i_adUnitId);
  void LoadBannerAd();
  void CreateBannerView();
  void DestroyBannerView();
  bool IsInitDone() const { return m_isInitDone; }
  /// Whether the banner view holds an ad, which stands at the foot of the screen.
  bool IsBannerLoaded() const { return m_hasBannerView && m_isBannerLoaded; }

 private:
  std::string _adUnitId = kDefaultAdUnitId;
  bool m_hasBannerView = false;
  bool m_isInitDone = false;
  bool m_isBannerLoaded = false;
  /// The number of the latest load; answers to earlier ones start no retry.
  uint64_t m_lastLoad = 0;
};

}  // namespace lumo
