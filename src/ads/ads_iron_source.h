// The mediation provider: drives the mediation network's interstitial, rewarded and banner units,
// reports impressions, and starts the app-open ads once the network is up.
#pragma once

#include "ads/ads_provider.h"
#include "ads/ads_settings.h"

namespace lumo {

struct ImpressionRecord;

class AdsIronSource : public AdsProvider {
 public:
  static constexpr const char* NAME = "IronSource";
  static constexpr int MAX_INTERSTITIAL_ATTEMPTS = 3;

  explicit AdsIronSource(AdsMetaData metaData) : ironsourceMetaData(metaData) {}

  std::string Name() const override { return NAME; }
  Routine Initialize(std::string adsSettings) override;
  void OnApplicationPaused(bool isPaused) override;
  void OnEnabled() override {}
  void ShowInterstitial() override;
  void ShowRewardVideo() override;
  void ShowbannerAds(const AdsBannerSize& size, AdsBannerPosition position) override;
  void HideBannerAds() override;
  void DestroyBannerAds() override;
  bool IsInterstitialReady() const override { return initialized; }
  bool IsRewardVideoReady() const override { return initialized; }
  bool IsBannerReady() const override { return initialized; }
  bool IsRewardVideoAvailable() const override;
  bool IsAbleToShowInterstitial() const override;
  bool IsAdsInterstitialShowing() const override { return showingInterstitial; }
  void RequestInterstitial(bool thenShow) override;

  /// Hands the player's age answer and privacy flags to the networks.
  void SetUpISMetadata();
  void OnAdsImpressionSuccess(const ImpressionRecord& impression);

  /// A banner of the fixed size, at the top when positionBannerAds is 1. Nothing calls it.
  void RequestBanner(bool thenShow);
  /// Shows a rewarded video straight away. Not the provider slot RequestRewardedVideo, and
  /// nothing calls it.
  void RequestRewardVideo(bool thenShow);
  bool IsInitialized() const { return initialized; }

 private:
  void Subscribe();
  void ShowReadyInterstitial();
  void InitInterstitialAds();
  void InitRewardVideoAds();
  void InitBannerAds();

  void OnInterstitialReady();
  void OnInterstitialLoadFailed(int code, const std::string& description);
  void OnInterstitialShowFailedEvent(int code, const std::string& description);
  // The network reports none of these three, so nothing subscribes them.
  void OnRewardedVideoStartedEvent();
  void OnRewardedVideoEndedEvent();
  void OnInterstitialRewardedEvent();

  std::string APP_KEY;
  bool initialized = false;
  int nInterstitialAttempts = 0;
  bool showingInterstitial = false, requestingInterstitial = false;
  bool showinRewardVideo = false, requestingRewardVideo = false;
  bool showingBanner = false, requestingBanner = false;
  AdsMetaData ironsourceMetaData;
  bool isIniBannerAds = false, isInitInterstitialAds = false, isInitRewardVideoAds = false;
  bool isBannerActive = false;
  int32_t positionBannerAds = 0;
  double lastRequestISTime = 0;
  float requestISInterval = 1;
};

}  // namespace lumo
