// What the ads manager asks of an ad network, and the events by which the network answers.
#pragma once

#include <string>

#include "ads/ad_event.h"
#include "engine/object/routine.h"

namespace lumo {

enum class AdsBannerPosition { TOP = 1, BOTTOM = 2 };

/// A banner's size, by name or in pixels.
class AdsBannerSize {
 public:
  AdsBannerSize() = default;
  AdsBannerSize(int width, int height)
      : m_width(width), m_height(height), m_description("CUSTOM") {}
  /// "BANNER", "LARGE", "RECTANGLE" or "SMART"; the network's size of that name, made adaptive.
  explicit AdsBannerSize(std::string description);

  int Width() const { return m_width; }
  int Height() const { return m_height; }
  const std::string& Description() const { return m_description; }

  static const AdsBannerSize BANNER, LARGE, RECTANGLE, SMART;

 private:
  int m_width = 0, m_height = 0;
  std::string m_description;
};

class AdsProvider {
 public:
  virtual ~AdsProvider() = default;

  AdEvent<> OnInitialized;
  AdEvent<> OnInterstitialRequest, OnInterstitialRequestFailed, OnInterstitialRequestSuccess;
  AdEvent<> OnInterstitialShowSuccess;
  AdEvent<int> OnInterstitialShowFailed;
  AdEvent<> OnInterstitialClosed, OnInterstitialRewareded, OnInterstitialClicked;
  AdEvent<> OnRewardVideoOpened, OnRewardVideoClosed;
  AdEvent<bool> OnRewardedVideoAvailabilityChanged;
  AdEvent<> OnRewardedVideoAdStarted, OnRewardedVideoAdEnded, OnRewardedVideoAdRewarded;
  AdEvent<int> OnRewardedVideoAdShowFailed;
  AdEvent<> OnRewardedVideoAdShowNotReady;
  AdEvent<std::string> OnRewardedVideoAdClicked;
  AdEvent<> OnBannerOpen, OnBannerWatched, OnBannerAdLoaded, OnBannerAdClicked;
  AdEvent<> OnBannerAdLoadFailed, OnBannerAdLeftApplication;
  AdEvent<> OnBannerAdScreenDismissed, OnBannerAdScreenPresented;

  virtual std::string Name() const = 0;
  /// Runs as a routine of the ads manager, and raises OnInitialized however it went.
  virtual Routine Initialize(std::string adsSettings) = 0;
  virtual void OnApplicationPaused(bool isPaused) = 0;
  virtual void OnEnabled() = 0;
  virtual void ShowInterstitial() = 0;
  virtual void ShowRewardVideo() = 0;
  virtual void ShowbannerAds(const AdsBannerSize& size, AdsBannerPosition position) = 0;
  virtual void HideBannerAds() = 0;
  virtual void DestroyBannerAds() = 0;
  /// Whether the provider serves the format at all.
  virtual bool IsInterstitialReady() const = 0;
  virtual bool IsRewardVideoReady() const = 0;
  virtual bool IsBannerReady() const = 0;
  /// Whether an ad is loaded now.
  virtual bool IsRewardVideoAvailable() const = 0;
  virtual bool IsAbleToShowInterstitial() const = 0;
  virtual bool IsAdsInterstitialShowing() const = 0;
  virtual void RequestInterstitial(bool thenShow) = 0;
  virtual void RequestRewardedVideo() {}
};

}  // namespace lumo
