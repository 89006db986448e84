// The cross-promotion provider that calls the publisher's Android plug-in.
#pragma once

#include "ads/crosspromo/in_house_cross_promotion_provider.h"

namespace lumo::crosspromo {

class InHouseCrossPromotionAndroid : public InHouseCrossPromotionProvider {
 public:
  static constexpr const char* NAME = "CrossPromotion";
  static constexpr const char* PackageClassName = "com.belmoras.inhouseads2.InHouseAdsPlugin";

  std::string Name() const override { return NAME; }
  void ActiveKiln(const std::string& param) override;
  Routine Initialize() override;
  void OnApplicationPaused(bool) override {}
  void OnEnabled() override {}
  void ShowInterstitial() override;
  void ShowRewardVideo() override;
  void ShowBanner() override;
  bool IsInterstitialReady() const override { return initialized; }
  bool IsRewardVideoReady() const override { return initialized; }
  /// The plug-in's callbacks, were it to reach the provider.
  void LogEvent(const std::string& eventData);

 private:
  bool initialized = false;
};

}  // namespace lumo::crosspromo
