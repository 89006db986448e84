/*
 * Connects the ads manager's provider interface to the mediation service. Start-up reads the app
 * key, installs one listener, sets the privacy metadata and initialises the ad units, then loads a
 * first interstitial for later use. From there control runs both ways: the manager calls the show
 * and hide methods, and the listener turns the service's callbacks into the provider's events.
 * Interstitials are steered by two shared flags, one for a load under way and one for a show that
 * waits on that load, and closing one loads the next.
 */
#include "ads/ads_iron_source.h"

#include <stdexcept>

#include "ads/ad_helper.h"
#include "ads/ad_tracking_event_const.h"
#include "ads/app_open_ad_manager.h"
#include "analytics/analytic_service.h"
#include "analytics/analytics_revenue_ads.h"
#include "analytics/firebase_manager.h"
#include "analytics/user_properties_tracker.h"
#include "app/device/platform_utils.h"
#include "app/game_initial_manager.h"
#include "engine/core/log.h"
#include "engine/core/record.h"
#include "engine/core/time.h"
#include "engine/host/application.h"
#include "engine/host/device.h"
#include "engine/io/network.h"
#include "engine/io/preferences.h"
#include "services/mediation_service.h"

namespace lumo {
namespace {

// Asks for the current service at each call and keeps no reference, so a call goes to whatever
// Current() returns at that moment.
MediationService& Mediation() { return MediationService::Current(); }

}  // namespace

// These four are built during static initialisation through the throwing constructor below, so a
// name it does not know would end the program before main.
const AdsBannerSize AdsBannerSize::BANNER("BANNER");
const AdsBannerSize AdsBannerSize::LARGE("LARGE");
const AdsBannerSize AdsBannerSize::RECTANGLE("RECTANGLE");
const AdsBannerSize AdsBannerSize::SMART("SMART");

// Matching is exact and case-sensitive: "SMART" gives 320 by 50, the same as "BANNER", while
// "smart" throws. "CUSTOM", the description set by the width and height constructor, is refused
// here too. The tests read the member because the parameter has already been moved from.
AdsBannerSize::AdsBannerSize(std::string description) : m_description(std::move(description)) {
  if (m_description == "BANNER" || m_description == "SMART") {
    m_width = 320, m_height = 50;
  } else if (m_description == "LARGE") {
    m_width = 320, m_height = 90;
  } else if (m_description == "RECTANGLE") {
    m_width = 300, m_height = 250;
  } else {
    throw std::invalid_argument("no banner size is called " + m_description);
  }
}

// The settings text is taken by value because this is a coroutine: its frame then owns the text,
// whatever the caller does with its own string.
Routine AdsIronSource::Initialize(std::string adsSettings) {
  IronsourceInitSettings settings;
  try {
    settings = FromJson<IronsourceInitSettings>(Json::Parse(adsSettings));
  } catch (const JsonError& error) {
    // After a JsonError the routine goes on with default-constructed settings, so start-up still
    // reaches OnInitialized.
    Log::Error("Ads - IronSource settings: {}", error.what());
  }
  // On a platform other than these two, APP_KEY keeps the value it had, which is empty at first.
  if (Application::GetPlatform() == Platform::Android) APP_KEY = settings.ironsrc_android_key;
  if (Application::GetPlatform() == Platform::IOS) APP_KEY = settings.ironsrc_ios_key;
  isBannerActive = settings.is_banner_active;
  Log::Info("Ads - Initializing IronSource:");
  // The three Is...Ready methods return this flag, so the provider offers no format until the
  // units below have been started, nor after an exception on the way there.
  initialized = false;
  try {
    // Subscribing comes before any unit is initialised, so that a callback raised during Init
    // already finds the listener in place.
    Subscribe();
    const std::string advertiserId = Mediation().AdvertiserId();
    Log::Info("Ads - IronSource validateIntegration");
    Log::Info("Ads - IronSource Set Metadata");
    SetUpISMetadata();
    Log::Info("Ads - IronSource Init");
    // This sits inside the try block ahead of the mediation units: an exception from the app-open
    // ads would skip their initialisation and leave the provider not ready.
    if (const auto appOpen = AppOpenAdManager::Instance()) {
      appOpen->InitAOA();
      appOpen->ShowAdIfAvailable();
    }
    InitInterstitialAds();
    InitRewardVideoAds();
    if (isBannerActive) InitBannerAds();
    OnEnabled();
    initialized = true;
    if (const auto tracker = UserPropertiesTracker::Instance()) tracker->SetUID(advertiserId);
  } catch (const std::exception& error) {
    Log::Warning("Ads - IronSource could not start: {}", error.what());
  }
  // Raised outside the try block, so success and failure look alike to listeners; they have to ask
  // the ready methods which it was.
  OnInitialized();
  // The routine resumes with this provider's members, so the provider must still exist a second
  // later. The load that follows is tried even when start-up failed.
  co_await Seconds(1);
  try {
    RequestInterstitial(false);
  } catch (const std::exception& error) {
    Log::Error("Request interstitial failed {}", error.what());
  }
}

// Builds the complete listener first and hands it over in one move. Its lambdas hold a raw pointer
// to this provider, which must therefore outlive any callback the service can still make.
void AdsIronSource::Subscribe() {
  MediationListener listener;
  listener.interstitialReady = [this] { OnInterstitialReady(); };
  listener.interstitialLoadFailed = [this](int code, std::string description) {
    OnInterstitialLoadFailed(code, description);
  };
  listener.interstitialShown = [this] {
    Log::Info("Ads - IronSource interstitial shown");
    OnInterstitialShowSuccess();
  };
  listener.interstitialShowFailed = [this](int code, std::string description) {
    OnInterstitialShowFailedEvent(code, description);
  };
  listener.interstitialClicked = [this] {
    Log::Info("Ads - IronSource interstitial clicked");
    OnInterstitialClicked();
  };
  listener.interstitialOpened = [] { Log::Info("Ads - IronSource interstitial opened"); };
  listener.interstitialClosed = [this] {
    Log::Info("Ads - IronSource interstitial closed");
    // The close event goes out before the next load is requested, so listeners deal with the
    // finished ad before they hear OnInterstitialRequest for the new one.
    OnInterstitialClosed();
    RequestInterstitial(false);
  };
  listener.rewardedOpened = [this] {
    Log::Info("Ads - IronSource rewarded video opened");
    OnRewardVideoOpened();
  };
  listener.rewardedClosed = [this] {
    Log::Info("Ads - IronSource rewarded video closed");
    OnRewardVideoClosed();
  };
  listener.rewardedAvailability = [this](bool available) {
    if (available) {
      Log::Info("Ads - IronSource rewarded video available = house");
    } else {
      Log::Info("Ads - IronSource rewarded video unavailable ");
    }
    OnRewardedVideoAvailabilityChanged(available);
  };
  // The reward's name and amount go no further than the log; the event carries no data, so
  // listeners cannot learn from it what was earned.
  listener.rewarded = [this](std::string, std::string rewardName, int amount) {
    Log::Info("Ads - IronSource rewarded video rewarded: amount = {} name = {}", amount,
              rewardName);
    OnRewardedVideoAdRewarded();
  };
  listener.rewardedShowFailed = [this](int code, std::string description) {
    Log::Info("Ads - IronSource rewarded video failed, code :  {}, description : {}", code,
              description);
    OnRewardedVideoAdShowFailed(code);
  };
  listener.rewardedClicked = [this](std::string placement) {
    Log::Info("Ads - IronSource rewarded video clicked");
    OnRewardedVideoAdClicked(placement);
  };
  listener.bannerLoaded = [this] {
    Log::Info("Ads - IronSource banner loaded");
    OnBannerAdLoaded();
  };
  listener.bannerClicked = [this] {
    Log::Info("Ads - IronSource banner click");
    OnBannerAdClicked();
  };
  listener.bannerLoadFailed = [this](std::string description) {
    Log::Info("Ads - IronSource banner loaded fail\n{}", description);
    OnBannerAdLoadFailed();
  };
  listener.bannerLeftApplication = [this] {
    Log::Info("Ads - IronSource banner left");
    OnBannerAdLeftApplication();
  };
  listener.bannerScreenDismissed = [this] {
    Log::Info("Ads - IronSource banner dissmiss");
    OnBannerAdScreenDismissed();
  };
  listener.bannerScreenPresented = [this] {
    Log::Info("Ads - IronSource banner present");
    OnBannerAdScreenPresented();
  };
  listener.impression = [this](ImpressionRecord impression) { OnAdsImpressionSuccess(impression); };
  Mediation().SetListener(std::move(listener));
}

void AdsIronSource::OnApplicationPaused(bool isPaused) {
  try {
    Mediation().OnApplicationPause(isPaused);
  } catch (const std::exception&) {
  }
}

void AdsIronSource::InitInterstitialAds() {
  // std::exchange sets the flag and yields its former value, so Init runs on the first call and
  // later calls return at once. The rewarded unit works the same way.
  if (std::exchange(isInitInterstitialAds, true)) return;
  Mediation().Init(APP_KEY, MediationUnit::Interstitial);
}

void AdsIronSource::InitRewardVideoAds() {
  if (std::exchange(isInitRewardVideoAds, true)) return;
  Mediation().Init(APP_KEY, MediationUnit::RewardedVideo);
}

void AdsIronSource::InitBannerAds() {
  const Ref<GameInitialManager> start = GameInitialManager::Instance();
  // Banners count as active when the game's start-up manager or its settings are absent; just an
  // explicit false turns them off. The test comes before the exchange below, so an inactive call
  // leaves the flag unset and a later call can still initialise the unit.
  const bool active = !start || !start->initSettingData || start->initSettingData->is_banner_active;
  if (!active || std::exchange(isIniBannerAds, true)) return;
  Mediation().Init(APP_KEY, MediationUnit::Banner);
}

bool AdsIronSource::IsRewardVideoAvailable() const {
  return Mediation().IsRewardedVideoAvailable();
}

// Answers false while a load is under way or a show is waiting, even if the service itself has an
// ad ready.
bool AdsIronSource::IsAbleToShowInterstitial() const {
  if (showingInterstitial || requestingInterstitial) return false;
  return Mediation().IsInterstitialReady();
}

// The flags and counter are set before the load starts, because the ready and failed callbacks
// read them. With thenShow true the ad is shown as soon as it arrives; with false it is kept for
// ShowInterstitial.
void AdsIronSource::RequestInterstitial(bool thenShow) {
  lastRequestISTime = Time::Real();
  showingInterstitial = thenShow;
  nInterstitialAttempts = 0;
  requestingInterstitial = true;
  Mediation().LoadInterstitial();
  OnInterstitialRequest();
}

// Declining raises no event, so a caller that needs an answer should test IsAbleToShowInterstitial
// first.
void AdsIronSource::ShowInterstitial() {
  if (showingInterstitial || requestingInterstitial || !Mediation().IsInterstitialReady()) return;
  showingInterstitial = false;
  ShowReadyInterstitial();
}

// Shared by a direct show and by a load that was asked to show on arrival. The manager's static
// check is repeated here because conditions may have changed while the ad was loading.
void AdsIronSource::ShowReadyInterstitial() {
  if (!AdHelper::CanShowInterstitial()) return OnInterstitialRequestFailed();
  showingInterstitial = false;
  try {
    Mediation().ShowInterstitial();
  } catch (const std::exception&) {
    return OnInterstitialRequestFailed();
  }
  OnInterstitialClicked();
}

void AdsIronSource::OnInterstitialReady() {
  Log::Info("Ads - IronSource interstitial ready");
  requestingInterstitial = false;
  if (showingInterstitial) ShowReadyInterstitial();
  // For a request made with thenShow, this success event follows the attempt to show, not the
  // other way round.
  OnInterstitialRequestSuccess();
}

void AdsIronSource::OnInterstitialLoadFailed(int code, const std::string& description) {
  Log::Info("Ads - IronSource interstitial not loaded, code: {}, description : {}", code,
            description);
  // Allows three loads for each request: the first two failures bring the counter to 1 and 2 and
  // reload at once, the third reaches MAX_INTERSTITIAL_ATTEMPTS and clears both flags. The failure
  // event below is raised each time, so one such event does not mean that the request has ended.
  if (++nInterstitialAttempts >= MAX_INTERSTITIAL_ATTEMPTS) {
    showingInterstitial = false;
    requestingInterstitial = false;
  } else {
    Mediation().LoadInterstitial();
  }
  OnInterstitialRequestFailed();
}

void AdsIronSource::OnInterstitialShowFailedEvent(int code, const std::string& description) {
  Log::Info("Ads - IronSource interstitial not shown, code :  {}, description : {}", code,
            description);
  OnInterstitialShowFailed(code);
  // The interval keeps a load that fails on show from turning into a tight loop. With the default
  // of 1, a load requested at 10.0 whose show fails at 10.6 is not replaced, but one failing at
  // 11.5 is.
  if (Network::IsReachable() && Time::Real() - lastRequestISTime > requestISInterval) {
    RequestInterstitial(false);
  }
}

// A missing video and an exception from the service end in the same not-ready event, so the
// manager hears back in both cases.
void AdsIronSource::ShowRewardVideo() {
  if (!Mediation().IsRewardedVideoAvailable()) return OnRewardedVideoAdShowNotReady();
  try {
    Mediation().ShowRewardedVideo();
  } catch (const std::exception&) {
    OnRewardedVideoAdShowNotReady();
  }
}

// The requested size is ignored, and any position but TOP means the bottom. A missing manager, a
// banner that is not ready and an exception are all reported as a failed load.
void AdsIronSource::ShowbannerAds(const AdsBannerSize&, AdsBannerPosition position) {
  const Ref<AdHelper> ads = AdHelper::Instance();
  if (!ads || !ads->IsBannerReady()) return OnBannerAdLoadFailed();
  Log::Info("[AdsIronSource] show banner");
  try {
    Mediation().LoadBanner(position == AdsBannerPosition::TOP);
  } catch (const std::exception&) {
    OnBannerAdLoadFailed();
  }
}

void AdsIronSource::RequestBanner(bool thenShow) {
  showingBanner = thenShow;
  requestingBanner = true;
  try {
    // The local network has one banner size, so the fixed 350 by 100 request is its own.
    Mediation().LoadBanner(positionBannerAds == 1);
  } catch (const std::exception&) {
    OnBannerAdLoadFailed();
  }
}

void AdsIronSource::RequestRewardVideo(bool thenShow) {
  showinRewardVideo = thenShow;
  requestingRewardVideo = true;
  try {
    Mediation().ShowRewardedVideo();
  } catch (const std::exception&) {
    OnRewardedVideoAdShowNotReady();
  }
}

void AdsIronSource::OnRewardedVideoStartedEvent() {
  Log::Info("Ads - IronSource rewarded video started");
  OnRewardedVideoAdStarted();
}

void AdsIronSource::OnRewardedVideoEndedEvent() {
  Log::Info("Ads - IronSource rewarded video ended");
  OnRewardedVideoAdEnded();
}

void AdsIronSource::OnInterstitialRewardedEvent() {
  Log::Info("Ads - IronSource interstitial rewarded");
  OnInterstitialRewareded();
}

// Hiding raises no event, and a standard exception is dropped, so the caller gets no sign of
// whether it worked.
void AdsIronSource::HideBannerAds() {
  try {
    Mediation().HideBanner();
  } catch (const std::exception&) {
  }
}

void AdsIronSource::DestroyBannerAds() {
  try {
    Mediation().DestroyBanner();
  } catch (const std::exception&) {
  }
}

// Runs before the units are initialised, so the service has these flags by the time Init is
// called.
void AdsIronSource::SetUpISMetadata() {
  // The networks' adapters are not there in the editor.
  if (PlatformUtils::IsEditor()) return;
  MediationService& network = Mediation();
  const bool consent = Preferences::GetInt("IronSource_Consent", 0) == 1;
  (void)consent;  // Nothing asks the player for it yet.
  // Without a stored answer the player is treated as a child. Most keys take the answer as text
  // and Pangle as a number: a stored 1 gives "true" and "1", a stored 0 gives "false" and "0".
  const int children = Preferences::GetInt("IronSource_IsChildren", 1);
  const std::string flag = children == 1 ? "true" : "false";
  for (const char* key : {"is_child_directed", "AppLovin_AgeRestrictedUser", "Chartboost_Coppa",
                          "AdMob_TFCD", "Meta_Mixed_Audience"}) {
    network.SetMetaData(key, flag);
  }
  network.SetMetaData("Pangle_COPPA", std::to_string(children));
  network.SetMetaData("is_child_protected", flag);
  network.SetMetaData("Vungle_coppa", flag);
  // Unlike the age answer, this comes from the metadata given to the constructor and not from the
  // preferences.
  network.SetMetaData("do_not_sell", ironsourceMetaData.doNotSell ? "True" : "False");
  network.SetMetaData("is_deviceid_optout", "true");
  network.SetUserId(Device::UniqueIdentifier());
  if (Application::GetPlatform() == Platform::Android) {
    network.SetMetaData("Facebook_IS_CacheFlag", "ALL");
  }
}

// Feeds two reports with different conditions: the analytics event needs just the analytics
// service, while the revenue report needs a named ad network. An impression without revenue
// carries an empty "value" in the first, not a zero.
void AdsIronSource::OnAdsImpressionSuccess(const ImpressionRecord& impression) {
  EventParams params{{"ad_platform", std::string("ironSource")},
                     {"ad_source", impression.adNetwork},
                     {"ad_unit_name", impression.adUnit},
                     {"ad_format", impression.instanceName},
                     {"country", impression.country},
                     {"value", impression.revenue ? ToText(*impression.revenue) : std::string()}};
  if (const auto analytics = AnalyticService::Instance()) {
    analytics->FirebaseLogEvent(AdTrackingEventConst::ad_impression, &params);
  }
  if (!impression.adNetwork.empty()) {
    AnalyticsRevenueAds::SendEventRealtime(ImpressionData{.adNetwork = impression.adNetwork,
                                                          .adUnit = impression.adUnit,
                                                          .placement = {},
                                                          .country = impression.country,
                                                          .instanceName = impression.instanceName,
                                                          .revenue = impression.revenue});
  }
}

}  // namespace lumo
