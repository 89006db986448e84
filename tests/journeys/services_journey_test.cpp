/*
 * Starts the whole app under bad conditions and checks that start-up and banner ads recover.
 * Faults are injected either by installing a replacement analytics service before the app starts
 * or by switching the network off and on. The tests then step the driver through time and judge
 * the outcome by the screen reached, the banner's state and the captured log. Each of them also
 * expects the engine to have recorded no faults.
 */
#include <gtest/gtest.h>

#include "ads/ad_helper.h"
#include "drive/driver.h"
#include "engine/core/faults.h"
#include "engine/core/time.h"
#include "engine/io/network.h"
#include "services/analytics_service.h"
#include "support/log_capture.h"

namespace lumo {
namespace {

constexpr const char* kReturningPlayer = R"({"isFirstTimePlay": false,
    "lastLogin": "2027-03-01T08:00:00", "todayClaimedState": 2})";

/// An app platform whose start goes wrong in one of two ways.
class BrokenAnalytics : public AnalyticsService {
 public:
  enum class Fault { CollectionThrows, CheckNeverAnswers };
  explicit BrokenAnalytics(Fault fault) : m_fault(fault) {}

  // Dropping the callback leaves the caller waiting for an answer that does not come; otherwise
  // the real check runs.
  void CheckAndFixDependencies(std::function<void(DependencyStatus)> done) override {
    if (m_fault != Fault::CheckNeverAnswers) AnalyticsService::CheckAndFixDependencies(done);
  }
  void SetCollectionEnabled(bool enabled) override {
    // Only switching collection on throws, and it does so before the base class is reached.
    if (enabled && m_fault == Fault::CollectionThrows)
      throw std::runtime_error("collection is refused");
    AnalyticsService::SetCollectionEnabled(enabled);
  }

 private:
  Fault m_fault;
};

TEST(ServicesJourney, AnAppPlatformThatFailsToStartHoldsTheLoadingScreenOnlySoLong) {
  const struct {
    BrokenAnalytics::Fault fault;
    const char* logged;
    double within;
  } cases[] = {
      {BrokenAnalytics::Fault::CollectionThrows, "Firebase start-up failed: collection is refused",
       12},
      {BrokenAnalytics::Fault::CheckNeverAnswers, "The app platform has not started in 10 s", 12},
  };
  for (const auto& [fault, logged, within] : cases) {
    // Created before the driver, so that messages logged during start-up are captured.
    LogCapture log;
    Driver driver({.preferences = {{"StorageData", kReturningPlayer}}, .prepare = [fault] {
                     AnalyticsService::Install(std::make_unique<BrokenAnalytics>(fault));
                   }});
    // The bound of 12 s leaves 2 s beyond the 10 s named in the second message.
    driver.Wait("UIMainMenu", within);
    EXPECT_EQ(log.Count(logged), 1) << logged;
    EXPECT_EQ(Faults::Count(), 0) << Faults::Last();
  }
}

bool BannerRequested() {
  // The helper may not exist yet early in start-up; that counts as not requested.
  const Ref<AdHelper> ads = AdHelper::Find();
  return ads && ads->IsBannerShown();
}

TEST(ServicesJourney, TheBannerIsRequestedWhenOnlineAtTheEndOfAdsInitialisation) {
  // When the connection is first reported, relative to the ads manager's start.
  for (const double onlineAt : {0.0, 0.05, 5.0, 30.0}) {
    // Only the 0.0 case starts online. The others stay offline for the given time before the
    // connection is reported.
    Driver driver(
        {.host = {.offline = onlineAt > 0}, .preferences = {{"StorageData", kReturningPlayer}}});
    driver.Step(onlineAt);
    Network::SetOffline(false);
    EXPECT_TRUE(driver.StepUntil(BannerRequested, 15)) << onlineAt;
    // From then on the banner follows the connection.
    Network::SetOffline(true);
    EXPECT_TRUE(driver.StepUntil([] { return !BannerRequested(); }, 15)) << onlineAt;
    Network::SetOffline(false);
    EXPECT_TRUE(driver.StepUntil(BannerRequested, 15)) << onlineAt;
    EXPECT_EQ(Faults::Count(), 0) << Faults::Last();
  }
}

TEST(ServicesJourney, TripsAwayFromTheMenuKeepOneRetryChainForTheCollapsibleBanner) {
  LogCapture log;
  Driver driver({.adsFill = false, .preferences = {{"StorageData", kReturningPlayer}}});
  driver.Wait("UIMainMenu", 30);
  // Counts only the loads logged during this stretch, by subtracting the earlier total.
  const auto loadsIn = [&](double seconds) {
    const int before = log.Count("Loading banner ad.");
    driver.Step(seconds);
    return log.Count("Loading banner ad.") - before;
  };
  const int alone = loadsIn(20);
  // Makes sure that retries are really running, or the comparison below would prove little.
  ASSERT_GT(alone, 5);
  for (int trip = 0; trip < 8; ++trip) {
    driver.Click("EditorBinding_Skin");
    driver.Step(0.5);
    driver.Click("EditorBinding_Close");
    driver.Wait("UIMainMenu", 5);
  }
  // If each trip left a chain of its own running, the count would be several times larger. One
  // extra load is allowed because the two 20 s stretches may start at different points between
  // retries.
  EXPECT_LE(loadsIn(20), alone + 1);
  EXPECT_EQ(Faults::Count(), 0) << Faults::Last();
}

}  // namespace
}  // namespace lumo
