#include "ads/google_mobile_ads_manager.h"

#include "engine/core/log.h"
#include "services/mobile_ads_service.h"

namespace lumo {

void GoogleMobileAdsManager::Initialize(const std::string& i_adUnitId) {
  MobileAdsService::Current().Initialize([self = Ref<GoogleMobileAdsManager>(this)] {
    if (!self) return;
    self->m_isInitDone = true;
    Log::Info("MobileAds SDK is initialized");
  });
  if (!i_adUnitId.empty()) _adUnitId = i_adUnitId;
}

void GoogleMobileAdsManager::LoadBannerAd() {
  if (!m_hasBannerView) CreateBannerView();
  // A new load takes the place of the one under way, and of its retries: a view has one chain.
  const uint64_t load = ++m_lastLoad;
  Log::Info("Loading banner ad.");
  MobileAdsService::Current().LoadCollapsibleBanner(
      _adUnitId,
      [self = Ref<GoogleMobileAdsManager>(this), load](std::optional<std::string> error) {
        if (!self) return;
        if (!error) {
          self->m_isBannerLoaded = true;
          return Log::Info("Banner view loaded an ad with response : house");
        }
        Log::Error("Banner view failed to load an ad with error : {}", *error);
        if (load != self->m_lastLoad) return;
        self->After(self->m_delayTimeRetryBanner, [self, load] {
          if (self && load == self->m_lastLoad) self->LoadBannerAd();
        });
      });
}

void GoogleMobileAdsManager::CreateBannerView() {
  Log::Info("Creating banner view with ad id {}", _adUnitId);
  if (m_hasBannerView) DestroyBannerView();
  Log::Info("Register ad event");
  MobileAdsService::Current().SetBannerViewEvents({
      .paid =
          [](int64_t value, const std::string& currency) {
            Log::Info("Banner view paid {} {}.", value, currency);
          },
      .impression = [] { Log::Info("Banner view recorded an impression."); },
      .clicked = [] { Log::Info("Banner view was clicked."); },
      .opened = [] { Log::Info("Banner view full screen content opened."); },
      .closed = [] { Log::Info("Banner view full screen content closed."); },
  });
  m_hasBannerView = true;
}

void GoogleMobileAdsManager::DestroyBannerView() {
  if (!m_hasBannerView) return;
  Log::Info("Destroying banner view.");
  ++m_lastLoad;  // The view's retries end with it.
  MobileAdsService::Current().DestroyCollapsibleBanner();
  m_hasBannerView = false;
  m_isBannerLoaded = false;
}

}  // namespace lumo
