// The publisher's cross-promotion plug-in, an Android class with static methods. It reports back
// by sending "LogEvent" with a callback name to a scene object.
#pragma once

#include <optional>
#include <string>

#include "services/house_ad_presenter.h"

namespace lumo {

/// Installs its methods under `kClassName` in the Android class bridge. Until "ActiveKiln" has
/// accepted an activation text and "InitialAds" a key, every show reports an error.
class CrossPromotionPlugin {
 public:
  static constexpr const char* kClassName = "com.belmoras.inhouseads2.InHouseAdsPlugin";
  /// The scene object that hears the plug-in's callbacks.
  static constexpr const char* kCallbackObject = "InHouseCrossPromotionHelper";
  /// Values in the activation text, each closed by ";".
  static constexpr int kActivationFields = 14;

  static CrossPromotionPlugin& Current();

  /// Registers the methods; again is harmless.
  void Install();
  void SetFill(AdFill fill) { m_fill = fill; }
  bool IsActive() const { return m_active; }
  bool IsInitialised() const { return m_initialised; }
  const std::string& AdsId() const { return m_adsId; }

 private:
  int Activate(const std::string& text);
  void ShowInterstitial();
  void ShowRewarded();
  void ShowBanner();
  static void Report(const std::string& event);

  std::optional<AdFill> m_fill;
  bool m_installed = false, m_active = false, m_initialised = false;
  std::string m_adsId;
};

}  // namespace lumo
