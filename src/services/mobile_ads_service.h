// The mobile-ads network: app-open ads by ad unit, and a collapsible banner at the bottom.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>

#include "services/house_ad_presenter.h"

namespace lumo {

/// One loaded app-open ad, shown at most once.
struct AppOpenAdHandlers {
  std::function<void()> opened, impression, closed;
  std::function<void(std::string error)> failedToPresent;
  std::function<void(int64_t value, std::string currency)> paid;
};

/// What the collapsible banner's view reports once it holds an ad. House ads earn nothing and
/// cannot be opened, so the local network reports only the impression.
struct BannerViewEvents {
  std::function<void(int64_t value, std::string currency)> paid;
  std::function<void()> impression, clicked, opened, closed;
};

class MobileAdsService {
 public:
  using LoadDone = std::function<void(std::optional<std::string> error)>;

  /// The local network, whose ads are the game's own.
  static MobileAdsService& Current();
  virtual ~MobileAdsService() = default;

  /// `done` runs once the network is ready, a little later.
  virtual void Initialize(std::function<void()> done) = 0;
  /// `done` has no error when an ad was loaded for the unit.
  virtual void LoadAppOpen(const std::string& adUnit, LoadDone done) = 0;
  /// Shows the ad last loaded; it is then used up.
  virtual void ShowAppOpen(AppOpenAdHandlers handlers) = 0;
  virtual void LoadCollapsibleBanner(const std::string& adUnit, LoadDone done) = 0;
  /// Replaces the banner view's listeners.
  virtual void SetBannerViewEvents(BannerViewEvents events) = 0;
  virtual void DestroyCollapsibleBanner() = 0;
};

class LocalMobileAdsService : public MobileAdsService {
 public:
  static LocalMobileAdsService& Local();

  void SetFill(AdFill fill) { m_fill = fill; }
  /// A fill for one ad unit, over the service's.
  void SetFill(const std::string& adUnit, AdFill fill) { m_unitFill[adUnit] = fill; }
  AdFill FillOf(const std::string& adUnit) const;
  int AppOpenLoads() const { return m_appOpenLoads; }

  void Initialize(std::function<void()> done) override;
  void LoadAppOpen(const std::string& adUnit, LoadDone done) override;
  void ShowAppOpen(AppOpenAdHandlers handlers) override;
  void LoadCollapsibleBanner(const std::string& adUnit, LoadDone done) override;
  void SetBannerViewEvents(BannerViewEvents events) override { m_bannerEvents = std::move(events); }
  void DestroyCollapsibleBanner() override;

 private:
  std::optional<AdFill> m_fill;
  std::map<std::string, AdFill> m_unitFill;
  std::optional<std::string> m_loadedUnit;
  BannerViewEvents m_bannerEvents;
  int m_appOpenLoads = 0;
};

/// A second ad network, started once at launch and otherwise silent.
class SecondAdNetworkService {
 public:
  static SecondAdNetworkService& Current();
  void Initialize() { ++m_initialisations; }
  int Initialisations() const { return m_initialisations; }

 private:
  int m_initialisations = 0;
};

}  // namespace lumo
