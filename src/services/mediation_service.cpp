#include "services/mediation_service.h"

#include "engine/core/run.h"
#include "engine/io/network.h"

namespace lumo {
namespace {

constexpr const char* kNetwork = "house";

template <class F, class... Args>
void Raise(const F& event, Args&&... args) {
  if (event) event(std::forward<Args>(args)...);
}

}  // namespace

MediationService& MediationService::Current() { return LocalMediationService::Local(); }

LocalMediationService& LocalMediationService::Local() { return PerRun<LocalMediationService>(); }

std::optional<std::string> LocalMediationService::MetaData(const std::string& key) const {
  for (const auto& [name, value] : m_metaData) {
    if (name == key) return value;
  }
  return std::nullopt;
}

void LocalMediationService::SetMetaData(const std::string& key, const std::string& value) {
  std::erase_if(m_metaData, [&](const auto& entry) { return entry.first == key; });
  m_metaData.emplace_back(key, value);
}

void LocalMediationService::Init(const std::string& /*appKey*/, MediationUnit unit) {
  const bool first = !IsInitialised(unit);
  m_units |= 1 << static_cast<int>(unit);
  if (first && unit == MediationUnit::RewardedVideo) LoadRewarded();
}

void LocalMediationService::LoadInterstitial() {
  if (!IsInitialised(MediationUnit::Interstitial) || m_interstitialLoading) return;
  m_interstitialLoading = true;
  m_interstitialReady = false;
  const AdFill fill = Fill();
  if (fill == AdFill::Stall) return;
  HouseAdPresenter::Current().After(HouseAdPresenter::kLoadDelay, [this, fill] {
    m_interstitialLoading = false;
    if (fill == AdFill::None) return Raise(m_listener.interstitialLoadFailed, 509, "No fill");
    m_interstitialReady = true;
    Raise(m_listener.interstitialReady);
  });
}

void LocalMediationService::ShowInterstitial() {
  if (!m_interstitialReady) return Raise(m_listener.interstitialShowFailed, 509, "No ad loaded");
  m_interstitialReady = false;
  if (Fill() == AdFill::Fail) {
    return Raise(m_listener.interstitialShowFailed, 520, "The ad could not be shown");
  }
  HouseAdPresenter::Handlers handlers{
      .opened =
          [this] {
            Raise(m_listener.interstitialOpened);
            Raise(m_listener.interstitialShown);
          },
      .impression = [this] { Impression("interstitial"); },
      .rewarded = {},
      .closed = [this] { Raise(m_listener.interstitialClosed); },
  };
  if (!HouseAdPresenter::Current().Present(HouseAdKind::Interstitial, kNetwork,
                                           std::move(handlers))) {
    Raise(m_listener.interstitialShowFailed, 521, "Another ad is showing");
  }
}

void LocalMediationService::LoadRewarded() {
  if (m_rewardedLoading) return;
  m_rewardedLoading = true;
  const AdFill fill = Fill();
  if (fill == AdFill::Stall) return;
  HouseAdPresenter::Current().After(HouseAdPresenter::kLoadDelay, [this, fill] {
    m_rewardedLoading = false;
    m_rewardedReady = fill != AdFill::None;
    Raise(m_listener.rewardedAvailability, m_rewardedReady);
  });
}

bool LocalMediationService::IsRewardedVideoAvailable() const {
  return m_rewardedReady && !Network::IsOffline();
}

void LocalMediationService::ShowRewardedVideo() {
  if (!IsRewardedVideoAvailable() || Fill() == AdFill::Fail) {
    return Raise(m_listener.rewardedShowFailed, 509, "No video to show");
  }
  HouseAdPresenter::Handlers handlers{
      .opened = [this] { Raise(m_listener.rewardedOpened); },
      .impression = [this] { Impression("rewarded_video"); },
      .rewarded = [this] { Raise(m_listener.rewarded, "DefaultRewardedVideo", "Coins", 1); },
      .closed =
          [this] {
            Raise(m_listener.rewardedClosed);
            // The shown video is used up; the next one loads.
            m_rewardedReady = false;
            Raise(m_listener.rewardedAvailability, false);
            LoadRewarded();
          },
  };
  if (!HouseAdPresenter::Current().Present(HouseAdKind::Rewarded, kNetwork, std::move(handlers))) {
    Raise(m_listener.rewardedShowFailed, 521, "Another ad is showing");
  }
}

void LocalMediationService::LoadBanner(bool top) {
  if (!IsInitialised(MediationUnit::Banner)) return Raise(m_listener.bannerLoadFailed, "No unit");
  const AdFill fill = Fill();
  if (fill == AdFill::Stall) return;
  HouseAdPresenter::Current().After(HouseAdPresenter::kLoadDelay, [this, fill, top] {
    if (fill == AdFill::None) return Raise(m_listener.bannerLoadFailed, "No fill");
    HouseAdPresenter::Current().ShowBanner(kNetwork, top);
    Raise(m_listener.bannerLoaded);
    Impression("banner");
  });
}

void LocalMediationService::HideBanner() {
  auto& presenter = HouseAdPresenter::Current();
  if (presenter.BannerNetwork() == kNetwork) presenter.HideBanner();
}

void LocalMediationService::Impression(const std::string& unit) {
  Raise(m_listener.impression, ImpressionRecord{.adNetwork = kNetwork,
                                                .adUnit = unit,
                                                .instanceName = unit + "_house",
                                                .country = "ZZ",
                                                .revenue = 0.0});
}

}  // namespace lumo
