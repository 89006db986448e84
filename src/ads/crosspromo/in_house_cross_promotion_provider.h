// What the cross-promotion bridge asks of a platform's plug-in, and the events it answers with.
#pragma once

#include <string>

#include "ads/ad_event.h"
#include "engine/object/routine.h"

namespace lumo::crosspromo {

class InHouseCrossPromotionProvider {
 public:
  virtual ~InHouseCrossPromotionProvider() = default;

  AdEvent<> OnInitIntertitialAds, OnInterstitialRequest, OnInterstitialRequestFailed,
      OnInterstitialRequestSuccess, OnInterstitialShowSuccess, OnInterstitialClosed,
      OnInterstitialEnd, OnInterstitialClicked;
  AdEvent<> OnInitRewardAds, OnRewardVideoRequest, OnRewardVideoShowSuccess, OnRewardVideoClosed,
      OnRewardedVideoAdsRequestSuccess, OnRewardedVideoAdEnded, OnRewardedVideoAdRequestFailed,
      OnRewardedVideoAdClicked;

  virtual std::string Name() const = 0;
  /// Hands the plug-in its activation text.
  virtual void ActiveKiln(const std::string& param) = 0;
  virtual Routine Initialize() = 0;
  virtual void OnApplicationPaused(bool paused) = 0;
  virtual void OnEnabled() = 0;
  virtual void ShowInterstitial() = 0;
  virtual void ShowRewardVideo() = 0;
  virtual void ShowBanner() = 0;
  virtual bool IsInterstitialReady() const = 0;
  virtual bool IsRewardVideoReady() const = 0;
};

}  // namespace lumo::crosspromo
