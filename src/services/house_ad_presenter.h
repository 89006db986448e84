// Stands in for every ad network on this machine: it shows the game's own ads, full-screen or as
// a banner, and keeps the short delays with which real networks load and report.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace lumo {

enum class HouseAdKind { Interstitial, Rewarded, AppOpen };

/// What a local ad service does when asked for an ad. A test sets it per service.
enum class AdFill {
  /// Loads after a short delay and shows.
  Fill,
  /// Every load fails: the network has nothing to offer.
  None,
  /// Loads, but every show fails.
  Fail,
  /// Loads never finish and never fail.
  Stall,
};

/// Main thread only. Time passes only through Update, which the scene calls every frame, paused
/// or not, with the real length of the frame.
class HouseAdPresenter {
 public:
  static constexpr double kLoadDelay = 0.4;
  /// Interstitial and app-open ads close by themselves after this.
  static constexpr double kShortAdSeconds = 3;
  /// A rewarded ad pays and closes after this; closed earlier, it pays nothing.
  static constexpr double kRewardedSeconds = 5;

  struct Handlers {
    std::function<void()> opened, impression, rewarded, closed;
  };

  static HouseAdPresenter& Current();

  /// The fill that `--ads` or the setting "ads.fill" asks for, for services nobody has set.
  static AdFill DefaultFill();

  /// Puts a full-screen ad up and pauses the application. False if one is up already.
  bool Present(HouseAdKind kind, std::string network, Handlers handlers);
  /// The close button. A rewarded ad closed before its time pays nothing.
  void Close();
  std::optional<HouseAdKind> Showing() const { return m_showing; }
  const std::string& ShowingNetwork() const { return m_network; }
  /// Whole seconds left on the countdown, rounded up.
  int SecondsLeft() const;

  void ShowBanner(std::string network, bool top);
  void HideBanner() { m_bannerShown = false; }
  bool BannerShown() const { return m_bannerShown; }
  bool BannerAtTop() const { return m_bannerTop; }
  const std::string& BannerNetwork() const { return m_bannerNetwork; }

  /// Runs `action` after that many seconds of real time, from Update.
  void After(double seconds, std::function<void()> action);
  void Update(double realSeconds);

 private:
  void Finish(bool rewarded);

  struct Pending {
    double due;
    std::function<void()> action;
  };

  double m_now = 0;
  std::vector<Pending> m_pending;
  std::optional<HouseAdKind> m_showing;
  std::string m_network;
  double m_shownAt = 0;
  Handlers m_handlers;
  bool m_bannerShown = false, m_bannerTop = false;
  std::string m_bannerNetwork;
};

}  // namespace lumo
