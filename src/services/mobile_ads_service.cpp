#include "services/mobile_ads_service.h"

#include <utility>

#include "engine/core/run.h"

namespace lumo {
namespace {

constexpr const char* kNetwork = "house-mobile";

}  // namespace

MobileAdsService& MobileAdsService::Current() { return LocalMobileAdsService::Local(); }

LocalMobileAdsService& LocalMobileAdsService::Local() { return PerRun<LocalMobileAdsService>(); }

SecondAdNetworkService& SecondAdNetworkService::Current() {
  return PerRun<SecondAdNetworkService>();
}

AdFill LocalMobileAdsService::FillOf(const std::string& adUnit) const {
  if (const auto found = m_unitFill.find(adUnit); found != m_unitFill.end()) return found->second;
  return m_fill.value_or(HouseAdPresenter::DefaultFill());
}

void LocalMobileAdsService::Initialize(std::function<void()> done) {
  HouseAdPresenter::Current().After(HouseAdPresenter::kLoadDelay, std::move(done));
}

void LocalMobileAdsService::LoadAppOpen(const std::string& adUnit, LoadDone done) {
  ++m_appOpenLoads;
  const AdFill fill = FillOf(adUnit);
  if (fill == AdFill::Stall) return;
  HouseAdPresenter::Current().After(HouseAdPresenter::kLoadDelay,
                                    [this, adUnit, fill, done = std::move(done)] {
                                      if (fill == AdFill::None)
                                        return done("No fill for " + adUnit);
                                      m_loadedUnit = adUnit;
                                      done(std::nullopt);
                                    });
}

void LocalMobileAdsService::ShowAppOpen(AppOpenAdHandlers handlers) {
  const std::optional<std::string> unit = std::exchange(m_loadedUnit, std::nullopt);
  auto fail = handlers.failedToPresent;
  if (!unit || FillOf(*unit) == AdFill::Fail) {
    if (fail) fail("The ad could not be presented");
    return;
  }
  HouseAdPresenter::Handlers shown{.opened = handlers.opened,
                                   .impression = handlers.impression,
                                   .rewarded = {},
                                   .closed = handlers.closed};
  if (!HouseAdPresenter::Current().Present(HouseAdKind::AppOpen, kNetwork, std::move(shown))) {
    if (fail) fail("Another ad is showing");
  }
}

void LocalMobileAdsService::LoadCollapsibleBanner(const std::string& adUnit, LoadDone done) {
  const AdFill fill = FillOf(adUnit);
  if (fill == AdFill::Stall) return;
  HouseAdPresenter::Current().After(HouseAdPresenter::kLoadDelay,
                                    [this, fill, done = std::move(done)] {
                                      if (fill == AdFill::None) return done("No fill");
                                      auto& presenter = HouseAdPresenter::Current();
                                      // The mediation banner keeps its place if it has one.
                                      const bool shows = !presenter.BannerShown();
                                      if (shows) presenter.ShowBanner(kNetwork, false);
                                      done(std::nullopt);
                                      if (shows && m_bannerEvents.impression)
                                        m_bannerEvents.impression();
                                    });
}

void LocalMobileAdsService::DestroyCollapsibleBanner() {
  auto& presenter = HouseAdPresenter::Current();
  if (presenter.BannerNetwork() == kNetwork) presenter.HideBanner();
}

}  // namespace lumo
