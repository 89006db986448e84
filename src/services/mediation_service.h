// The ad-mediation network: interstitials, rewarded videos and a banner, with the events by which
// it reports what happened to each, and a record of every impression.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "services/house_ad_presenter.h"

namespace lumo {

/// One paid view of an ad, as the network reports it.
struct ImpressionRecord {
  std::string adNetwork, adUnit, instanceName, country;
  std::optional<double> revenue;
};

enum class MediationUnit { Interstitial, RewardedVideo, Banner };

/// Every event is raised on the main thread, from a call or from the presenter's Update.
struct MediationListener {
  std::function<void()> interstitialReady, interstitialShown, interstitialClicked,
      interstitialOpened, interstitialClosed;
  std::function<void(int code, std::string description)> interstitialLoadFailed,
      interstitialShowFailed;
  std::function<void()> rewardedOpened, rewardedClosed;
  std::function<void(bool available)> rewardedAvailability;
  std::function<void(std::string placement, std::string rewardName, int amount)> rewarded;
  std::function<void(int code, std::string description)> rewardedShowFailed;
  std::function<void(std::string placement)> rewardedClicked;
  std::function<void()> bannerLoaded, bannerClicked, bannerLeftApplication;
  std::function<void()> bannerScreenDismissed, bannerScreenPresented;
  std::function<void(std::string description)> bannerLoadFailed;
  std::function<void(ImpressionRecord)> impression;
};

class MediationService {
 public:
  /// The local network, whose ads are the game's own.
  static MediationService& Current();
  virtual ~MediationService() = default;

  virtual void SetListener(MediationListener listener) = 0;
  virtual std::string AdvertiserId() const = 0;
  virtual void SetMetaData(const std::string& key, const std::string& value) = 0;
  virtual void SetUserId(const std::string& id) = 0;
  /// Throws std::runtime_error when the key is refused.
  virtual void Init(const std::string& appKey, MediationUnit unit) = 0;
  virtual void OnApplicationPause(bool paused) = 0;

  virtual void LoadInterstitial() = 0;
  virtual bool IsInterstitialReady() const = 0;
  virtual void ShowInterstitial() = 0;
  virtual bool IsRewardedVideoAvailable() const = 0;
  virtual void ShowRewardedVideo() = 0;
  virtual void LoadBanner(bool top) = 0;
  virtual void HideBanner() = 0;
  virtual void DestroyBanner() = 0;
};

/// Loads take a short delay, shows go through the house-ad presenter, and the fill decides
/// whether there is anything to load or show.
class LocalMediationService : public MediationService {
 public:
  static LocalMediationService& Local();

  void SetFill(AdFill fill) { m_fill = fill; }
  AdFill Fill() const { return m_fill.value_or(HouseAdPresenter::DefaultFill()); }
  bool IsInitialised(MediationUnit unit) const { return m_units & (1 << static_cast<int>(unit)); }
  std::optional<std::string> MetaData(const std::string& key) const;

  void SetListener(MediationListener listener) override { m_listener = std::move(listener); }
  std::string AdvertiserId() const override { return "local-advertiser-0001"; }
  void SetMetaData(const std::string& key, const std::string& value) override;
  void SetUserId(const std::string& id) override { m_userId = id; }
  void Init(const std::string& appKey, MediationUnit unit) override;
  void OnApplicationPause(bool paused) override { m_paused = paused; }

  void LoadInterstitial() override;
  bool IsInterstitialReady() const override { return m_interstitialReady; }
  void ShowInterstitial() override;
  /// A video streams as it plays, so none is available offline.
  bool IsRewardedVideoAvailable() const override;
  void ShowRewardedVideo() override;
  void LoadBanner(bool top) override;
  void HideBanner() override;
  void DestroyBanner() override { HideBanner(); }

 private:
  void LoadRewarded();
  void Impression(const std::string& unit);

  MediationListener m_listener;
  std::optional<AdFill> m_fill;
  int m_units = 0;
  std::vector<std::pair<std::string, std::string>> m_metaData;
  std::string m_userId;
  bool m_paused = false;
  bool m_interstitialReady = false, m_interstitialLoading = false;
  bool m_rewardedReady = false, m_rewardedLoading = false;
};

}  // namespace lumo
