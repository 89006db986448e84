// The ads manager: owns the ad providers, decides when an interstitial may interrupt the player,
// runs the rewarded-video flow, keeps the banner, and reports every ad event.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ads/ads_provider.h"
#include "ads/ads_settings.h"
#include "engine/core/signal.h"
#include "engine/object/component.h"

namespace lumo {

class EventParams;
class GoogleMobileAdsManager;
class InternetConnectionHandler;

enum class RewardType { Ruby = 0, Energy = 1, Continue = 2, MultiplyRewards = 3, Custom = 4 };
enum class ClickShowAdsType { IntertitialAds = 0, RewardVideoAds = 1, NoRewardCallIntertitial = 2 };
enum class PositionType { Top = 0, Bottom = 1, Left = 2, Right = 3 };

std::string ConvertTypeClick(ClickShowAdsType type);
std::string ConvertTypeReward(RewardType type);

/// Main thread only: every provider event arrives there.
class AdHelper : public Component {
 public:
  using StatusEvent = Signal<bool>;

  static constexpr int NumberRetryIntertitial = 3;

  /// Logs an error when there is none.
  static Ref<AdHelper> Instance();
  /// The same, quietly, for callers that do without ads.
  static Ref<AdHelper> Find() { return instance; }

  // Set by the scene.
  /// The connectivity monitor whose status the ad flows test, and the collapsible banner's
  /// manager; `Initialize` takes the scene's singletons for those left unset.
  Ref<InternetConnectionHandler> m_internetConnectionHandlerRef;
  Ref<GoogleMobileAdsManager> m_mobileAdsManagerRef;
  std::string m_collapsibleAdUnitID;
  std::vector<std::string> adsProviders{"IronSource"};
  bool isInterstitialEnabled = true;
  bool isRewardedVideoEnabled = true;
  bool checkLicense = false;
  bool reduceIS = false;
  std::string versionCheck;
  AdsMetaData adMetaData;
  bool m_isBannerEnabled = true;
  AdsBannerPosition m_bannerAdsPosition = AdsBannerPosition::BOTTOM;
  int32_t delayBeforeFirstInterstitial = 20;
  int32_t delayBetweenInterstitial = 20;
  int32_t delayBetweenAOA = 20;
  int32_t delayBetweenRewardedVieoAndInterstitial = 15;
  int32_t maxSessionBetweenInterstitial = 3;
  std::vector<AdsInitData> adsProviderInitDatas;
  StatusEvent sig_onBannerDisplayStatusChanged;

  // Read and cleared by the app-open ads when the application resumes.
  bool isInterstitialShowed = false;
  bool isRewardVideoShowed = false;

  /// The rewarded request's callbacks; the time tracker may take over the watched one.
  Action onRewardVideoFailed, onRewardVideoWatched, onRewardVideoClosed, onRewardVideosShowed;
  Action onInterstitialShowed, onInterstitialClosed;
  Action onBannerFailed, onBannerWatched;
  /// Listeners of interstitials shown and closed, rewarded opened and closed, banner clicks.
  Signal<> onShowIs, onCloseIS, onShowRv, onCloseRV, onBannerClick, onBannerLeft;
  /// Listeners of a rewarded video watched to its reward, beside the request's own callback.
  Signal<> onWatchedRV;

  float videoAdsTimeLimit = 30;
  float videoAdsMinTime = 15;
  float delayTimeRetryBannerAds = 1.2f;
  float delayTimeRetryRV = 1;
  float delayTimeRetryIS = 1;

  void Initialize();
  void InitAdsConfig();

  void ShowInterstitial(Action successCallback, Action failCallback,
                        ClickShowAdsType clickShowAdsType);
  bool IsInterstitialCached() const;
  bool IsAbleToShowInterstitial() const;
  bool IsAdsInterstitialShowing() const;
  void TestInterstitial();
  static bool CanShowInterstitial();
  bool IsInGamePlayScene() const { return false; }
  static void Before_Play_Ads() {}
  static void After_Play_Ads() {}
  AdsProvider* GetAdsProvider(const std::string& name) const;
  bool IsAdsProviderInitialized(const std::string& name) const;

  void ShowRewardVideo(RewardType type, Action onWatched, Action onFailed, Action onClosed);
  bool RewardVideoAvailable() const { return IsRewardVideoAvailable(); }
  bool IsRewardVideoAvailable() const;
  int RewardVideoProviderCount() const { return static_cast<int>(rewardVideoProviders.size()); }
  bool LoadingRewardVideo() const { return openingRewardVideo; }

  void ShowBannerAds();
  void HideBannerAds();
  void CheatHideBannerAds();
  void DestroyBannerAds();
  void DestroyCollapsibleBannerAds();
  bool IsBannerReady() const;
  bool IsBannerShown() const { return m_isBannerShown.value_or(false); }
  bool IsBannerCurrentlyVisible() const { return IsBannerShown(); }
  void SetBannerCurrentlyVisible(bool visible);
  void OnConnectivityChanged(bool i_isConnectionAvailable);
  /// Binds the banner to the monitor's reports. Reports heard before initialisation ends find the
  /// manager unready, so the connection as it stands then is applied when it ends.
  void FollowConnectivity(InternetConnectionHandler& monitor);

  bool IsInitDone() const { return isInitDone; }

  void OnCreate() override;
  void OnDestroy() override;
  void OnApplicationPause(bool paused) override;

 private:
  Routine InitializeRoutine();
  bool m_followsConnectivity = false;
  Routine LoadCollapsibleBanner();
  void OnAdsProviderInitialized();
  void Wire(AdsProvider& provider);
  bool IsOnline() const;
  /// The banner provider in use, or none while `iBannerProvider` lies outside the list.
  AdsProvider* CurrentBannerProvider() const;
  /// Ends the interstitial request in hand with one of its two callbacks, once.
  void SettleInterstitial(bool watched);

  void OnInterstitialRequest();
  void OnInterstitialRequestFailed();
  void OnInterstitialRequestSuccess();
  void OnInterstitialShowSuccess();
  void OnInterstitialShowFailed(int code);
  void OnInterstitialClosed();
  void OnInterstitialRewareded();
  void OnInterstitialClicked();

  Routine RewardTimeOut(int tag);
  void StopRewardTimeOut();
  void OnRewardVideoOpened();
  void OnRewardVideoWatched();
  void OnRewardVideoClosed();
  void OnRewardedVideoAvailabilityChanged(bool available);
  void EventVideoAds_AvailabilityChanged(bool available);
  void OnRewardedVideoAdStarted();
  void OnRewardedVideoAdEnded();
  void OnRewardedVideoAdShowFailed(int code);
  void EventVideoAds_Show_NotReady();
  void OnRewardVideoClicked(const std::string& placement);
  Routine RewardedVideoPoll();

  /// Shows the cached interstitial again every 3 s, up to three more times, then gives the
  /// request up as failed. The show, failure and close events stop it.
  Routine TimeOutIntertitial();
  /// Shows the banner once a provider can; for builds that want it from launch.
  Routine ShowBannerWhenReady();
  Routine BannerShowRoutine();
  void OnBannerAdLoaded();
  void OnBannerAdClicked();
  void OnBannerAdLoadFailed();
  void OnBannerAdLeftAppApplication();

  std::optional<bool> m_isBannerShown;
  RoutineHandle m_RewardedVideoLoadRoutine;
  double startUpTime = 0;
  double interstitialShownTime = 0;
  int32_t interstitialSessionCount = 0;
  double rewardVideoShownTime = 0;
  std::map<std::string, std::unique_ptr<AdsProvider>> adsProvidersMap;
  int nInitializedAdsProviders = 0;
  std::vector<AdsProvider*> interstitialProviders, rewardVideoProviders, bannerProviders;
  int iInterstitalProvider = 0, iRewardVideoProvider = 0, iBannerProvider = 0;
  RewardType typeReward = RewardType::Ruby;
  bool openingRewardVideo = false, isFinishWatchingVideo = false;
  int indexTimeout = 0;
  /// The provider opened, closed or paid the current request while it was being handed over.
  bool m_rewardHeardBack = false;
  ClickShowAdsType clickShowAdsType = ClickShowAdsType::RewardVideoAds;
  Action onInterstitialFailed, onInterstitialWatched;
  /// A request handed to a provider that has not yet been settled.
  bool m_interstitialPending = false;
  bool m_interstitialOnScreen = false;
  bool IsOpeningIntertitial = false;
  RoutineHandle TimeOutRewardAdsRoutine, TimeOutIntertitialRoutine;
  int32_t indexIntertitialAdsRetry = 0;
  double videoAdsStartTime = 0;
  bool isVideoAdsFinished = false;
  double lastISRequestTime = 0;
  RoutineHandle m_bannerAdsShowRoutine;
  bool isInitDone = false;
  bool initialized = false;

  static inline AdHelper* instance = nullptr;
};

}  // namespace lumo
