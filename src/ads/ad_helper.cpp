/*
 * Runs the game's interstitials, rewarded videos and banners over a set of ad providers, and
 * reports each step to analytics. Initialize waits for a connection, wires and starts the
 * providers, and once the last has reported sorts the ready ones into a list for each kind of ad.
 * A show call stores the caller's callbacks and asks the provider; the provider's events then come
 * back through the listeners set in Wire and settle those callbacks. Timestamps of past shows,
 * kept here, decide whether an interstitial may appear.
 */
#include "ads/ad_helper.h"

#include "ads/ad_tracking_event_const.h"
#include "ads/ads_iron_source.h"
#include "ads/google_mobile_ads_manager.h"
#include "analytics/analytic_service.h"
#include "analytics/firebase_manager.h"
#include "analytics/game_tracking_global.h"
#include "analytics/game_tracking_manager.h"
#include "analytics/time_in_analytic_events.h"
#include "analytics/user_properties_tracker.h"
#include "app/device/platform_utils.h"
#include "app/internet_connection_handler.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/io/network.h"
#include "engine/io/preferences.h"
#include "services/mobile_ads_service.h"

namespace lumo {
namespace {

using E = AdTrackingEventConst;

// Reads the tracking globals at the moment of the call, so build the set when the event is sent
// and do not keep one for later.
EventParams InterstitialSet() {
  return {{"connection", GameTrackingGlobalVariables::connection},
          {"location", GameTrackingGlobalVariables::location}};
}

EventParams RewardedSet() {
  EventParams params = InterstitialSet();
  params.Set("reward", GameTrackingGlobalVariables::reward);
  return params;
}

// Without an analytics service the event is dropped, not queued.
void Send(const std::string& name, EventParams params,
          ANALYTIC_MODULE module = ANALYTIC_MODULE::FIREBASE) {
  if (const auto analytics = AnalyticService::Instance()) analytics->LogEvent(name, params, module);
}

// Hands the tracker to the given function, or does nothing when there is none, so callers need no
// check of their own.
template <class F>
void Count(F add) {
  if (const auto tracker = UserPropertiesTracker::Instance()) add(*tracker);
}

FTUETracking* Funnel() { return &GameTrackingManager::Instance()->ftueTracking; }

/// Calls a one-shot callback and forgets it first, as it may start the next request.
void Once(Action& action) {
  if (Action taken = std::exchange(action, {})) taken();
}

// Unlike Once, leaves the callback in place, so it can run again at the next event.
void Run(const Action& action) {
  if (action) action();
}

}  // namespace

std::string ConvertTypeClick(ClickShowAdsType type) {
  switch (type) {
    case ClickShowAdsType::IntertitialAds:
      return "Intertitial";
    case ClickShowAdsType::RewardVideoAds:
      return "RewardAds";
    case ClickShowAdsType::NoRewardCallIntertitial:
      return "NoRewardCallIntertitial";
  }
  // Reached only by a value outside the enum, which gives an empty name.
  return {};
}

std::string ConvertTypeReward(RewardType type) {
  // Indexed by the enum's value, so the order here has to match RewardType. Value 1 gives
  // "Energy"; 5 or more gives an empty string, as does a negative value, which turns into a huge
  // index.
  constexpr std::array kNames{"Ruby", "Energy", "Continue", "MultiplyRewards", "Custom"};
  const auto index = static_cast<size_t>(type);
  return index < kNames.size() ? kNames[index] : "";
}

// A missing helper is logged but still returned as null, so the caller has to check.
Ref<AdHelper> AdHelper::Instance() {
  if (!instance) Log::Error("Adhelper instance is null, is this an error?");
  return instance;
}

void AdHelper::OnCreate() {
  // The delay before the first interstitial counts from here.
  startUpTime = lastISRequestTime = Time::Real();
  // The first helper stays; a later one removes itself before it touches the ad network.
  if (instance && instance != this) return DestroyComponent();
  instance = this;
  if (!PlatformUtils::IsEditor()) SecondAdNetworkService::Current().Initialize();
}

void AdHelper::OnDestroy() {
  // A duplicate that destroys itself must not clear the pointer to the helper that stays.
  if (instance == this) instance = nullptr;
}

void AdHelper::Initialize() {
  // Only the first call goes on; later ones would start a second routine.
  if (std::exchange(initialized, true)) return;
  // References the scene left unset are the scene's singletons.
  if (!m_internetConnectionHandlerRef)
    m_internetConnectionHandlerRef = InternetConnectionHandler::instance();
  if (!m_mobileAdsManagerRef) m_mobileAdsManagerRef = GoogleMobileAdsManager::Instance();
  StartRoutine(InitializeRoutine());
}

// Having no connection handler counts as being offline, so InitializeRoutine then keeps waiting.
bool AdHelper::IsOnline() const {
  return m_internetConnectionHandlerRef &&
         m_internetConnectionHandlerRef->CurrentAssumedInternetConnectionStatus();
}

Routine AdHelper::InitializeRoutine() {
  if (!adsProvidersMap.empty()) co_return;
  co_await WaitUntil([this] { return IsOnline(); });
  // Set before any provider has started. Show calls pass their first check from now on, but until
  // the lists are built they find no provider and take the failure path.
  isInitDone = true;
  // A provider is created only if the configured list names it.
  if (std::ranges::find(adsProviders, AdsIronSource::NAME) != adsProviders.end()) {
    adsProvidersMap[AdsIronSource::NAME] = std::make_unique<AdsIronSource>(adMetaData);
  }
  if (m_mobileAdsManagerRef) m_mobileAdsManagerRef->Initialize(m_collapsibleAdUnitID);
  nInitializedAdsProviders = 0;
  std::vector<std::pair<AdsProvider*, std::string>> starts;
  for (const auto& [name, provider] : adsProvidersMap) {
    const auto settings = std::ranges::find(adsProviderInitDatas, provider->Name(),
                                            [](const AdsInitData& data) { return data.name; });
    if (settings == adsProviderInitDatas.end()) {
      // Without its settings a provider cannot start; it is left out of every list.
      Log::Error("Ads - Ads provider {} has no settings and is skipped", name);
      continue;
    }
    // Listeners go on before Initialize runs, so that a provider that reports at once is still
    // heard.
    Wire(*provider);
    starts.emplace_back(provider.get(), settings->data);
  }
  // Skipped providers are dropped, so that the last one to report builds the lists.
  std::erase_if(adsProvidersMap, [&](const auto& entry) {
    return std::ranges::none_of(
        starts, [&](const auto& start) { return start.first == entry.second.get(); });
  });
  // Starting waits until the map has its final size, because OnAdsProviderInitialized compares its
  // count with that size. With two providers and one dropped, a single report is enough.
  for (auto& [provider, settings] : starts) StartRoutine(provider->Initialize(settings));

  // The banner waits for its own network in a routine of its own, so that a slow or absent
  // mobile-ads network does not hold up the rewarded availability poll.
  StartRoutine(LoadCollapsibleBanner());
  // Nothing is loaded yet, and reporting that starts the poll, which waits for a rewarded provider
  // to be listed.
  OnRewardedVideoAvailabilityChanged(false);
  // Connection changes heard before isInitDone could not show a banner, so the present state is
  // applied once here.
  if (m_followsConnectivity) OnConnectivityChanged(IsOnline());
}

Routine AdHelper::LoadCollapsibleBanner() {
  if (!m_isBannerEnabled) co_return;
  // The wait also ends when there is no manager, which is why the pointer is tested again before
  // loading.
  co_await WaitUntil(
      [this] { return !m_mobileAdsManagerRef || m_mobileAdsManagerRef->IsInitDone(); });
  if (m_mobileAdsManagerRef) m_mobileAdsManagerRef->LoadBannerAd();
}

// Call this once for each provider: AdEvent keeps every listener it is given, so a second call
// would handle and count each event twice. The listeners hold a bare pointer to this helper, which
// owns the providers through adsProvidersMap.
void AdHelper::Wire(AdsProvider& provider) {
  provider.OnInitialized += [this] { OnAdsProviderInitialized(); };
  provider.OnInterstitialRequest += [this] { OnInterstitialRequest(); };
  provider.OnInterstitialRequestFailed += [this] { OnInterstitialRequestFailed(); };
  provider.OnInterstitialRequestSuccess += [this] { OnInterstitialRequestSuccess(); };
  provider.OnInterstitialShowSuccess += [this] { OnInterstitialShowSuccess(); };
  provider.OnInterstitialShowFailed += [this](int code) { OnInterstitialShowFailed(code); };
  provider.OnInterstitialClosed += [this] { OnInterstitialClosed(); };
  provider.OnInterstitialRewareded += [this] { OnInterstitialRewareded(); };
  provider.OnInterstitialClicked += [this] { OnInterstitialClicked(); };
  provider.OnRewardVideoOpened += [this] { OnRewardVideoOpened(); };
  provider.OnRewardVideoClosed += [this] { OnRewardVideoClosed(); };
  provider.OnRewardedVideoAvailabilityChanged +=
      [this](bool available) { OnRewardedVideoAvailabilityChanged(available); };
  provider.OnRewardedVideoAdStarted += [this] { OnRewardedVideoAdStarted(); };
  provider.OnRewardedVideoAdEnded += [this] { OnRewardedVideoAdEnded(); };
  provider.OnRewardedVideoAdRewarded += [this] { OnRewardVideoWatched(); };
  provider.OnRewardedVideoAdShowFailed += [this](int code) { OnRewardedVideoAdShowFailed(code); };
  provider.OnRewardedVideoAdShowNotReady += [this] { EventVideoAds_Show_NotReady(); };
  // A second listener on the same event: the one added above starts or stops the poll, this one
  // sends the analytics.
  provider.OnRewardedVideoAvailabilityChanged +=
      [this](bool available) { EventVideoAds_AvailabilityChanged(available); };
  provider.OnRewardedVideoAdClicked +=
      [this](std::string placement) { OnRewardVideoClicked(placement); };
  provider.OnBannerOpen += [] {};
  provider.OnBannerWatched += [this] { Run(onBannerWatched); };
  provider.OnBannerAdLoaded += [this] { OnBannerAdLoaded(); };
  provider.OnBannerAdClicked += [this] { OnBannerAdClicked(); };
  provider.OnBannerAdLoadFailed += [this] { OnBannerAdLoadFailed(); };
  provider.OnBannerAdLeftApplication += [this] { OnBannerAdLeftAppApplication(); };
  provider.OnBannerAdScreenDismissed += [] {};
  provider.OnBannerAdScreenPresented += [] {};
}

void AdHelper::OnAdsProviderInitialized() {
  Log::Info("On Ads Provider initialized");
  // Returns until every provider left in the map has reported; the last report builds the lists.
  if (++nInitializedAdsProviders < static_cast<int>(adsProvidersMap.size())) return;
  // Walks the configured names and not the map, so the lists follow the configured order. That
  // order is the priority, as the show calls use the front of each list.
  for (const std::string& name : adsProviders) {
    const auto found = adsProvidersMap.find(name);
    if (found == adsProvidersMap.end()) {
      Log::Info("Ads - Ads provider {} won't be used", name);
      continue;
    }
    AdsProvider* provider = found->second.get();
    Log::Info("Add ads provider {}", provider->Name());
    if (provider->IsInterstitialReady()) interstitialProviders.push_back(provider);
    if (provider->IsRewardVideoReady()) rewardVideoProviders.push_back(provider);
    if (provider->IsBannerReady()) bannerProviders.push_back(provider);
  }
}

void AdHelper::InitAdsConfig() {
  const auto firebase = FirebaseManager::Instance();
  // Without Firebase the settings keep the values they already have.
  if (!firebase) return;
  delayBeforeFirstInterstitial =
      firebase->GetIntValueRemoteConfig("delayBeforeFirstInterstitial", 0);
  delayBetweenInterstitial = firebase->GetIntValueRemoteConfig("delayBetweenInterstitial", 0);
  delayBetweenAOA = firebase->GetIntValueRemoteConfig("delayBetweenAOA", 0);
  delayBetweenRewardedVieoAndInterstitial =
      firebase->GetIntValueRemoteConfig("delayBetweenRewardedVieoAndInterstitial", 0);
  maxSessionBetweenInterstitial =
      firebase->GetIntValueRemoteConfig("maxSessionBetweenInterstitial", 0);
  checkLicense = firebase->GetBoolValueRemoteConfig("checkLicense", false);
  reduceIS = firebase->GetBoolValueRemoteConfig("reduceIS", false);
  versionCheck = firebase->GetStringValueRemoteConfig("versionCheck", "");
  const auto flag = [](bool value) { return value ? "True" : "False"; };
  Log::Info("!@# delayBeforeFirstInterstitial: {}", delayBeforeFirstInterstitial);
  Log::Info("!@# delayBetweenInterstitial: {}", delayBetweenInterstitial);
  Log::Info("!@# delayBetweenAOA: {}", delayBetweenAOA);
  Log::Info("!@# delayBetweenRewardedVieoAndInterstitial: {}",
            delayBetweenRewardedVieoAndInterstitial);
  Log::Info("!@# maxSessionBetweenInterstitial: {}", maxSessionBetweenInterstitial);
  Log::Info("!@# checkLicense: {}", flag(checkLicense));
  Log::Info("!@# reduceIS: {}", flag(reduceIS));
  Log::Info("!@# versionCheck: {}", versionCheck);
}

// Interstitials.

void AdHelper::ShowInterstitial(Action successCallback, Action failCallback,
                                ClickShowAdsType clickType) {
  // Before initialisation has got past the connection wait, the request fails at once and sends no
  // event.
  if (!isInitDone) return Run(failCallback);
  Log::Info("Ads - Trigger interstitial");
  isInterstitialShowed = true;
  Send(E::fullads_show_enter, InterstitialSet());
  // With interstitials turned off the caller goes on as if the ad had been watched.
  if (!isInterstitialEnabled) return Run(successCallback);

  // True while the window after a moment is still running. For a moment of 100 and a window of 30,
  // it is open at 120, since 10 seconds remain, and no longer open at 130.
  const auto open = [](double since, int32_t window) {
    return since + static_cast<float>(window) - Time::Real() > 0;
  };
  if (open(startUpTime, delayBeforeFirstInterstitial) ||
      open(interstitialShownTime, delayBetweenInterstitial) ||
      open(rewardVideoShownTime, delayBetweenRewardedVieoAndInterstitial)) {
    // Caps how many requests in a row the windows may hold back. With a limit of 3, the first two
    // are skipped and the third goes through although a window is still open. A limit of 0 or 1
    // lets every request through, so the windows then have no effect.
    if (++interstitialSessionCount < maxSessionBetweenInterstitial) {
      Log::Info("Ads - Trigger break interval rules");
      // A skipped ad counts as success for the caller, so the game's flow continues.
      Run(successCallback);
      Send(E::fullads_skip_with_condition, InterstitialSet());
      return;
    }
  }
  interstitialSessionCount = 0;
  Send(E::fullads_show_ready, InterstitialSet());
  Send(E::fullads_game_ready, InterstitialSet());

  // A request still in hand ends as failed: only the newest one is followed.
  if (m_interstitialPending) SettleInterstitial(false);
  clickShowAdsType = clickType;
  onInterstitialFailed = std::move(failCallback);
  onInterstitialWatched = std::move(successCallback);

  if (IsInterstitialCached()) {
    Send(E::fullads_show_click, InterstitialSet());
    Count([](UserPropertiesTracker& tracker) { tracker.AddInterstitialClickCount(); });
    iInterstitalProvider = 0;
    // Both flags are set before the provider is called, as it may raise its events from inside
    // ShowInterstitial. Set afterwards, they would overwrite what those events recorded.
    m_interstitialPending = true;
    m_interstitialOnScreen = false;
    if (const auto timer = TimeInAnalyticEvents::Instance()) timer->OnCallShowIs();
    interstitialProviders.front()->ShowInterstitial();
    Send(E::fullads_user_all_show, InterstitialSet());
    // A provider that neither showed nor reported a failure has refused the show.
    if (m_interstitialPending && !m_interstitialOnScreen) SettleInterstitial(false);
    return;
  }
  if (!interstitialProviders.empty() && IsOnline()) {
    // Nothing is cached, so an ad is requested for a later call; this request still ends as failed
    // below.
    interstitialProviders.front()->RequestInterstitial(false);
    Send(E::fullads_request, InterstitialSet());
  }
  Log::Info("Ads - There is no interstitial provider");
  SettleInterstitial(false);
  Send(E::fullads_show_not_available, InterstitialSet());
}

// Ends the current request with exactly one of its two callbacks. Both are taken out of the fields
// before either runs, so a callback may start a new request without its callbacks being cleared
// here, and settling again runs nothing.
void AdHelper::SettleInterstitial(bool watched) {
  m_interstitialPending = false;
  Action success = std::exchange(onInterstitialWatched, {});
  Action failure = std::exchange(onInterstitialFailed, {});
  Run(watched ? success : failure);
}

// Asks only the first provider, as that is the one ShowInterstitial uses.
bool AdHelper::IsInterstitialCached() const {
  return !interstitialProviders.empty() &&
         interstitialProviders.front()->IsAbleToShowInterstitial();
}

bool AdHelper::IsAbleToShowInterstitial() const { return IsInterstitialCached(); }

bool AdHelper::IsAdsInterstitialShowing() const {
  return !interstitialProviders.empty() &&
         interstitialProviders.front()->IsAdsInterstitialShowing();
}

// Skips the time windows and takes no callbacks, so it leaves m_interstitialPending as it was.
void AdHelper::TestInterstitial() {
  if (interstitialProviders.empty()) return Log::Info("Ads - There is no interstitial provider");
  iInterstitalProvider = 0;
  interstitialProviders.front()->ShowInterstitial();
}

bool AdHelper::CanShowInterstitial() {
  (void)Instance();
  return true;
}

// The map keeps ownership; an unknown name gives null.
AdsProvider* AdHelper::GetAdsProvider(const std::string& name) const {
  const auto found = adsProvidersMap.find(name);
  return found == adsProvidersMap.end() ? nullptr : found->second.get();
}

// Judged by whether the provider's interstitials are ready; an unknown name gives false.
bool AdHelper::IsAdsProviderInitialized(const std::string& name) const {
  const AdsProvider* provider = GetAdsProvider(name);
  return provider && provider->IsInterstitialReady();
}

void AdHelper::OnInterstitialRequest() {
  Log::Info("Ads - OnInterstitialRequest");
  Send(E::fullads_request, InterstitialSet());
}

void AdHelper::OnInterstitialRequestFailed() {
  EventParams params = InterstitialSet();
  params.Set("Error", std::string("none"));
  Send(E::fullads_request_failed, std::move(params));
  // A show that the network could not start leaves nothing to wait for.
  if (m_interstitialPending && !m_interstitialOnScreen) SettleInterstitial(false);
}

void AdHelper::OnInterstitialRequestSuccess() {
  Log::Info("Ads - OnInterstitialRequestSuccess");
  lastISRequestTime = Time::Real();
  Send(E::fullads_request_success, InterstitialSet());
}

void AdHelper::OnInterstitialShowSuccess() {
  Log::Info("Ads - OnInterstitialShowSuccess");
  // From here a failed request for another ad no longer settles this one; closing it does.
  m_interstitialOnScreen = true;
  if (FTUETracking* funnel = Funnel())
    funnel->InterstitialShow(FTUETrackingGlobalVariables::location);
  TimeOutIntertitialRoutine.Stop();
  IsOpeningIntertitial = false;
  // Kept after running, so it is called at every show until it is replaced.
  Run(onInterstitialShowed);
  onShowIs.Emit();
  Send(E::fullads_show_success, InterstitialSet());
  Count([](UserPropertiesTracker& tracker) { tracker.AddInterstitialShowCount(); });
}

void AdHelper::OnInterstitialShowFailed(int code) {
  Log::Info("Ads - OnInterstitialShowFailed");
  TimeOutIntertitialRoutine.Stop();
  IsOpeningIntertitial = false;
  EventParams params = InterstitialSet();
  params.Set("error_code", code);
  Send(E::fullads_show_failed, std::move(params));
  if (m_interstitialPending) SettleInterstitial(false);
}

void AdHelper::OnInterstitialClosed() {
  Log::Info("Ads - OnInterstitialClosed");
  m_interstitialOnScreen = false;
  if (FTUETracking* funnel = Funnel()) {
    funnel->InterstitialFinish(FTUETrackingGlobalVariables::location);
  }
  TimeOutIntertitialRoutine.Stop();
  // The gap to the next interstitial counts from the closing, so the time spent watching does not
  // use it up.
  interstitialShownTime = Time::Real();
  if (iInterstitalProvider >= 0 &&
      iInterstitalProvider < static_cast<int>(interstitialProviders.size())) {
    EventParams params = InterstitialSet();
    params.Set("ClickType", ConvertTypeClick(clickShowAdsType));
    Send(E::fullads_show_finish, std::move(params));
    Count([](UserPropertiesTracker& tracker) { tracker.AddInterstitialFinishCount(); });
  }
  // The caller's own callback runs first, then the general listeners for a closed ad.
  if (m_interstitialPending) SettleInterstitial(true);
  Run(onInterstitialClosed);
  onCloseIS.Emit();
}

// Shows the front provider's ad again every three seconds. The attempt is counted before the test,
// so starting from 0 with a retry limit of 2 it tries three times, at 3, 6 and 9 seconds, then
// gives up and settles the request as failed.
Routine AdHelper::TimeOutIntertitial() {
  while (true) {
    co_await Seconds(3);
    ++indexIntertitialAdsRetry;
    iInterstitalProvider = 0;
    try {
      if (!interstitialProviders.empty()) interstitialProviders.front()->ShowInterstitial();
    } catch (const std::exception& error) {
      Log::Error("Ads - Showing the interstitial again failed: {}", error.what());
      SettleInterstitial(false);
      co_return;
    }
    if (indexIntertitialAdsRetry <= NumberRetryIntertitial) continue;
    if (IsInterstitialCached()) Send(E::fullads_show_expired, InterstitialSet());
    Send(E::fullads_show_notready, InterstitialSet());
    IsOpeningIntertitial = false;
    indexIntertitialAdsRetry = 0;
    SettleInterstitial(false);
    co_return;
  }
}

// Leaves the callbacks alone; they are settled when the ad closes.
void AdHelper::OnInterstitialRewareded() {
  Log::Info("Ads - OnInterstitialRewareded");
  IsOpeningIntertitial = false;
}

void AdHelper::OnInterstitialClicked() {
  Log::Info("Ads - OnInterstitialClicked");
  Send(E::fullads_show_click, InterstitialSet());
  Count([](UserPropertiesTracker& tracker) { tracker.AddInterstitialClickCount(); });
  if (FTUETracking* funnel = Funnel()) {
    funnel->InterstitialClick(FTUETrackingGlobalVariables::location);
  }
}

// Rewarded videos.

void AdHelper::ShowRewardVideo(RewardType type, Action onWatched, Action onFailed,
                               Action onClosed) {
  if (!isInitDone) return Run(onFailed);
  Send(E::videoads_show_enter, RewardedSet());
  // With rewarded videos turned off the player gets the reward without a video, and the caller
  // sees the usual order of watched, then closed.
  if (!isRewardedVideoEnabled) {
    Run(onWatched);
    Run(onClosed);
    return;
  }
  clickShowAdsType = ClickShowAdsType::RewardVideoAds;
  Send(E::videoads_show_click, RewardedSet());
  Count([](UserPropertiesTracker& tracker) { tracker.AddRewardVideoClickCount(); });
  // While a video is being opened a further request stops here, before the callbacks are stored,
  // so those of the first request stay in place.
  if (openingRewardVideo) return;
  // Copied, where the other two are moved, because it is needed again if no provider is listed.
  onRewardVideoFailed = onFailed;
  onRewardVideoWatched = std::move(onWatched);
  onRewardVideoClosed = std::move(onClosed);
  typeReward = type;
  isFinishWatchingVideo = false;
  if (rewardVideoProviders.empty()) {
    Log::Info("Ads - There is no rewarded video provider");
    Send(E::videoads_show_not_available, RewardedSet());
    Run(onFailed);
    return;
  }
  Send(E::videoads_request, RewardedSet());
  openingRewardVideo = true;
  Log::Info("Ads - Opening rewarded video from {}", rewardVideoProviders.front()->Name());
  iRewardVideoProvider = 0;
  // One time, two uses: videoAdsStartTime measures how long the video ran, and
  // rewardVideoShownTime holds back interstitials.
  videoAdsStartTime = rewardVideoShownTime = Time::Real();
  isRewardVideoShowed = true;
  // Cleared before the show, so that an answer given inside ShowRewardVideo is still noticed
  // below.
  m_rewardHeardBack = false;
  if (const auto timer = TimeInAnalyticEvents::Instance()) timer->OnCallShowRv();
  rewardVideoProviders.front()->ShowRewardVideo();
  // A network that answers at once has already stopped the time-out that would follow.
  if (!m_rewardHeardBack) {
    ++indexTimeout;
    TimeOutRewardAdsRoutine = StartRoutine(RewardTimeOut(indexTimeout));
  }
}

// Gives up on a video that has not been heard from within three seconds. The tag tells the
// requests apart: if a newer one has raised indexTimeout to 5, the time-out tagged 4 ends without
// effect.
Routine AdHelper::RewardTimeOut(int tag) {
  indexTimeout = tag;
  co_await Seconds(3);
  if (indexTimeout != tag) co_return;
  Log::Info("Ads - Loading rewarded video time out {}", tag);
  EventParams params = RewardedSet();
  params.Set("Error", std::string("Time out"));
  Send(E::videoads_request_failed, std::move(params));
  // Lets ShowRewardVideo accept a new request.
  openingRewardVideo = false;
}

void AdHelper::StopRewardTimeOut() {
  // Stopping the routine is not enough when the answer comes before it has started; the flag keeps
  // ShowRewardVideo from starting it.
  m_rewardHeardBack = true;
  TimeOutRewardAdsRoutine.Stop();
}

void AdHelper::OnRewardVideoOpened() {
  Log::Info("Ads - OnRewardVideoOpened");
  // Set again because a slow video may open after the time-out has cleared it, and
  // OnRewardVideoWatched gives no reward while it is false.
  openingRewardVideo = true;
  StopRewardTimeOut();
  EventParams params = RewardedSet();
  params.Set("ClickType", ConvertTypeClick(clickShowAdsType));
  Send(E::videoads_show_success, std::move(params));
  Count([](UserPropertiesTracker& tracker) { tracker.AddRewardVideoShowCount(); });
  Once(onRewardVideosShowed);
  onShowRv.Emit();
}

void AdHelper::OnRewardVideoWatched() {
  Log::Info("Ads - on reward video watched {}",
            iRewardVideoProvider < static_cast<int>(rewardVideoProviders.size())
                ? rewardVideoProviders[iRewardVideoProvider]->Name()
                : std::string());
  StopRewardTimeOut();
  // Lets one opening be rewarded once: the first reward event clears the flag and a repeated one
  // stops here.
  if (!openingRewardVideo) return;
  openingRewardVideo = false;
  isFinishWatchingVideo = true;
  rewardVideoShownTime = Time::Real();
  Once(onRewardVideoWatched);
  onWatchedRV.Emit();
  EventParams params = RewardedSet();
  params.Set("ClickType", ConvertTypeClick(clickShowAdsType));
  Send(E::videoads_show_finish, std::move(params));
  Count([](UserPropertiesTracker& tracker) { tracker.AddRewardVideoFinishCount(); });
}

// Settles the request by how the video ended: already rewarded, open for at least videoAdsMinTime,
// or closed too early. The closed callback follows the watched or failed one in each case.
void AdHelper::OnRewardVideoClosed() {
  Log::Info("Ads - OnRewardVideoClosed");
  StopRewardTimeOut();
  const double elapsed = Time::Real() - videoAdsStartTime;
  if (isFinishWatchingVideo) {
    // Usually empty by now, since the reward event has already run it.
    Once(onRewardVideoWatched);
  } else if (elapsed >= videoAdsMinTime) {
    // Long enough to count as watched, reward event or not.
    OnRewardVideoWatched();
    // Does nothing if the call above ran the callback. That call returns early when
    // openingRewardVideo is false, and then the reward is given here.
    Once(onRewardVideoWatched);
  } else {
    Send(E::videoads_cancel, RewardedSet());
    openingRewardVideo = false;
    Once(onRewardVideoFailed);
  }
  Once(onRewardVideoClosed);
  if (!isVideoAdsFinished && elapsed < videoAdsTimeLimit) Send(E::videoads_cancel, RewardedSet());
  // Moves the start of the interstitial gap to the closing of the video.
  rewardVideoShownTime = Time::Real();
  onCloseRV.Emit();
}

void AdHelper::OnRewardedVideoAvailabilityChanged(bool available) {
  Log::Info("Ads - OnRewardedVideoAvailabilityChanged");
  if (!available) {
    // The report can arrive repeatedly while a poll is running; a second one would double the
    // requests.
    if (!m_RewardedVideoLoadRoutine.IsRunning()) {
      m_RewardedVideoLoadRoutine = StartRoutine(RewardedVideoPoll());
    }
    return;
  }
  m_RewardedVideoLoadRoutine.Stop();
  m_RewardedVideoLoadRoutine = {};
}

void AdHelper::EventVideoAds_AvailabilityChanged(bool available) {
  if (!available) return;
  Send(E::videoads_show_ready, RewardedSet());
  Send(E::videoads_request_success, RewardedSet());
}

Routine AdHelper::RewardedVideoPoll() {
  // Each pass first checks whether a video is there, then waits for a listed provider, asks it to
  // load and pauses ten seconds. The poll ends by itself once the front provider has a video, or
  // is stopped by the availability event.
  while (true) {
    if (!rewardVideoProviders.empty() && rewardVideoProviders.front()->IsRewardVideoAvailable()) {
      co_return;
    }
    co_await WaitUntil([this] { return !rewardVideoProviders.empty(); });
    rewardVideoProviders.front()->RequestRewardedVideo();
    co_await RealSeconds(10);
  }
}

void AdHelper::OnRewardedVideoAdStarted() {
  Log::Info("Ads - OnRewardedVideoAdStarted");
  Send(E::videoads_show_start, RewardedSet());
}

void AdHelper::OnRewardedVideoAdEnded() {
  Log::Info("Ads - OnRewardedVideoAdEnded");
  StopRewardTimeOut();
  isVideoAdsFinished = true;
  Send(E::videoads_show_end, RewardedSet());
}

void AdHelper::OnRewardedVideoAdShowFailed(int) {
  if (iRewardVideoProvider < static_cast<int>(rewardVideoProviders.size())) {
    Log::Info("Ads - Cannot open rewarded video from {}",
              rewardVideoProviders[iRewardVideoProvider]->Name());
  }
  // Moves on to the next provider in the list. With two listed, the first failure tries index 1
  // after a delay; the second reaches 2, which is past the end, and the index returns to 0.
  if (++iRewardVideoProvider < static_cast<int>(rewardVideoProviders.size())) {
    AdsProvider* next = rewardVideoProviders[iRewardVideoProvider];
    Log::Info("Ads - Try to open rewarded video from {}", next->Name());
    // Holds a bare pointer across the delay, so the provider has to stay in adsProvidersMap until
    // then.
    After(delayTimeRetryRV, [next] { next->ShowRewardVideo(); });
    return;
  }
  iRewardVideoProvider = 0;
}

void AdHelper::EventVideoAds_Show_NotReady() { Send(E::videoads_show_notready, RewardedSet()); }

void AdHelper::OnRewardVideoClicked(const std::string& placement) {
  Log::Info("Ads - OnRewardVideoClicked");
  Preferences::SetInt("VideoAds_InAds_Click_Count",
                      Preferences::GetInt("VideoAds_InAds_Click_Count", 0) + 1);
  EventParams params;
  // The placement is left out when empty, not sent as an empty value.
  if (!placement.empty()) params.Set(E::ad_placement, placement);
  params.Set("from", std::string(AdsIronSource::NAME));
  params.Set("online", Network::IsReachable());
  Send(E::videoAds_inAds_click, std::move(params), ANALYTIC_MODULE::FIREBASE_APPSLYER);
}

// The banner.

void AdHelper::SetBannerCurrentlyVisible(bool visible) {
  // Listeners hear only real changes, so setting the same state twice is harmless.
  if (m_isBannerShown == visible) return;
  m_isBannerShown = visible;
  sig_onBannerDisplayStatusChanged.Emit(visible);
}

Routine AdHelper::ShowBannerWhenReady() {
  if (!m_isBannerEnabled) co_return;
  co_await WaitUntil([this] { return IsBannerReady(); });
  // ShowBannerAds makes its own checks, so the banner may still not appear, for instance when
  // offline.
  ShowBannerAds();
}

void AdHelper::ShowBannerAds() {
  // The running routine is checked as well as the banner, because the banner counts as shown only
  // once that routine has finished its wait.
  if (!isInitDone || IsBannerShown() || m_bannerAdsShowRoutine.IsRunning() || !IsOnline()) return;
  m_bannerAdsShowRoutine = StartRoutine(BannerShowRoutine());
}

Routine AdHelper::BannerShowRoutine() {
  co_await WaitUntil([this] { return CurrentBannerProvider() != nullptr; });
  // Needs no null test: the wait ends only when there is a provider, and nothing suspends in
  // between.
  CurrentBannerProvider()->ShowbannerAds(AdsBannerSize::SMART, m_bannerAdsPosition);
  SetBannerCurrentlyVisible(true);
  m_bannerAdsShowRoutine = {};
}

void AdHelper::HideBannerAds() {
  AdsProvider* provider = CurrentBannerProvider();
  if (!provider) return;
  SetBannerCurrentlyVisible(false);
  // A show that is still waiting would bring the banner back after it was hidden.
  m_bannerAdsShowRoutine.Stop();
  m_bannerAdsShowRoutine = {};
  provider->HideBannerAds();
}

// Unlike HideBannerAds, marks the banner hidden even without a provider, and leaves a waiting show
// routine running.
void AdHelper::CheatHideBannerAds() {
  SetBannerCurrentlyVisible(false);
  if (AdsProvider* provider = CurrentBannerProvider()) provider->HideBannerAds();
}

void AdHelper::DestroyBannerAds() {
  if (!IsBannerShown()) return;
  SetBannerCurrentlyVisible(false);
  if (AdsProvider* provider = CurrentBannerProvider()) provider->DestroyBannerAds();
}

// This banner belongs to the mobile-ads manager, so the visible state of the providers' banner
// does not change.
void AdHelper::DestroyCollapsibleBannerAds() {
  if (m_mobileAdsManagerRef) m_mobileAdsManagerRef->DestroyBannerView();
}

bool AdHelper::IsBannerReady() const {
  return std::ranges::any_of(bannerProviders,
                             [](const AdsProvider* provider) { return provider->IsBannerReady(); });
}

bool AdHelper::IsRewardVideoAvailable() const {
  // In the editor no video is offered, whatever the providers say.
  if (PlatformUtils::IsEditor()) return false;
  return std::ranges::any_of(rewardVideoProviders, [](const AdsProvider* provider) {
    return provider->IsRewardVideoAvailable();
  });
}

void AdHelper::FollowConnectivity(InternetConnectionHandler& monitor) {
  // Tells InitializeRoutine to apply the connection state once it has set up the providers.
  m_followsConnectivity = true;
  monitor.sig_onConnectivityChanged.Connect(this, &AdHelper::OnConnectivityChanged);
}

void AdHelper::OnConnectivityChanged(bool i_isConnectionAvailable) {
  if (!m_isBannerEnabled) return;
  if (i_isConnectionAvailable) {
    ShowBannerAds();
  } else {
    HideBannerAds();
  }
}

void AdHelper::OnBannerAdLoaded() {
  Send(E::bannerads_show, RewardedSet());
  Count([](UserPropertiesTracker& tracker) { tracker.AddBannerAdsShowCount(); });
}

void AdHelper::OnBannerAdClicked() {
  Log::Info("Ads - OnBannerAdClicked");
  Send(E::bannerads_click, InterstitialSet());
  Count([](UserPropertiesTracker& tracker) { tracker.AddBannerAdsClickCount(); });
  onBannerClick.Emit();
}

void AdHelper::OnBannerAdLoadFailed() {
  // With no provider there is nothing to retry, so the failure goes to the callback.
  if (!CurrentBannerProvider()) return Run(onBannerFailed);
  // Retried for as long as it fails, always at the bottom.
  After(delayTimeRetryBannerAds, [this] {
    // Looked up again after the delay and not captured, so the retry uses the provider that is
    // current by then.
    if (AdsProvider* provider = CurrentBannerProvider()) {
      provider->ShowbannerAds(AdsBannerSize::SMART, AdsBannerPosition::BOTTOM);
    }
  });
}

// Null while the list is empty or the index is outside it, so callers test the result.
AdsProvider* AdHelper::CurrentBannerProvider() const {
  const bool inside =
      iBannerProvider >= 0 && iBannerProvider < static_cast<int>(bannerProviders.size());
  return inside ? bannerProviders[iBannerProvider] : nullptr;
}

void AdHelper::OnBannerAdLeftAppApplication() {
  Log::Info("Banner left");
  onBannerLeft.Emit();
}

void AdHelper::OnApplicationPause(bool paused) {
  // Goes to every provider in the map, including those that were not ready for any list.
  for (const auto& [name, provider] : adsProvidersMap) provider->OnApplicationPaused(paused);
}

}  // namespace lumo
