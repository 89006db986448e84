#include "ads/app_open_ad_manager.h"

#include "ads/ad_helper.h"
#include "engine/core/log.h"
#include "services/mediation_service.h"
#include "services/mobile_ads_service.h"

namespace lumo {

bool AppOpenAdManager::IsAdAvailable() const {
  return loadTime && std::chrono::system_clock::now() - *loadTime < std::chrono::hours(4);
}

void AppOpenAdManager::InitAOA() {
  MobileAdsService::Current().Initialize([self = Ref<AppOpenAdManager>(this)] {
    if (self) self->LoadAOA();
  });
}

void AppOpenAdManager::LoadAOA() {
  const char* unit = tierIndex == 2 ? ID_TIER_2 : tierIndex == 3 ? ID_TIER_3 : ID_TIER_1;
  Log::Info("Start request Open App Ads Tier {}", tierIndex);
  MobileAdsService::Current().LoadAppOpen(
      unit, [self = Ref<AppOpenAdManager>(this)](std::optional<std::string> error) {
        if (!self) return;
        if (error) {
          Log::Info("Failed to load the ad. (reason: {}), tier {}", *error, self->tierIndex);
          if (++self->tierIndex > 3) {
            self->tierIndex = 1;
            return;
          }
          return self->LoadAOA();
        }
        self->tierIndex = 1;
        self->loadTime = std::chrono::system_clock::now();
        if (!self->showFirstOpen && ConfigOpenApp) {
          self->ShowAdIfAvailable();
          self->showFirstOpen = true;
        }
      });
}

void AppOpenAdManager::ShowAdIfAvailable() {
  if (!IsAdAvailable() || isShowingAd) return;
  const Ref<AppOpenAdManager> self(this);
  AppOpenAdHandlers handlers{
      .opened =
          [self] {
            if (!self) return;
            Log::Info("Displayed app open ad");
            self->isShowingAd = true;
          },
      .impression = [] { Log::Info("Recorded ad impression"); },
      .closed =
          [self] {
            if (self) self->OnAdDismissed();
          },
      .failedToPresent =
          [self](std::string error) {
            if (!self) return;
            Log::Info("Failed to present the ad (reason: {})", error);
            self->loadTime.reset();
            self->LoadAOA();
          },
      .paid =
          [](int64_t value, const std::string& currency) {
            Log::Info("Received paid event. (currency: {}, value: {}", currency, value);
          },
  };
  MobileAdsService::Current().ShowAppOpen(std::move(handlers));
}

void AppOpenAdManager::OnAdDismissed() {
  Log::Info("Closed app open ad");
  loadTime.reset();
  isShowingAd = false;
  LoadAOA();
}

void AppOpenAdManager::OnApplicationPause(bool paused) {
  MediationService::Current().OnApplicationPause(paused);
  if (paused) return;
  if (!ConfigResumeApp || ResumeFromAds) return;
  const Ref<AdHelper> ads = AdHelper::Instance();
  if (ads && ads->isRewardVideoShowed) {
    ads->isRewardVideoShowed = false;
    return;
  }
  if (ads && ads->isInterstitialShowed) {
    ads->isInterstitialShowed = false;
    return;
  }
  ShowAdIfAvailable();
}

}  // namespace lumo
