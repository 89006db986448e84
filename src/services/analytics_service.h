// The app platform's analytics: events with typed parameters, a user id and user properties.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace lumo {

struct AnalyticsParameter {
  std::string name;
  std::variant<int64_t, double, std::string> value;
};

/// The platform's answer to whether its modules can run on this device.
enum class DependencyStatus {
  Available,
  UnavailableDisabled,
  UnavailableInvalid,
  UnavailableMissing,
  UnavailablePermission,
  UnavailableUpdating,
  UnavailableUpdaterequired,
  UnavailableOther
};

std::string_view ToString(DependencyStatus status);

/// Main thread, except that the dependency check's continuation may switch collection on. The local
/// form writes to the events file: sink "analytics" for events and "property" for user properties.
class AnalyticsService {
 public:
  virtual ~AnalyticsService() = default;

  /// The service in use for this run; the local one unless a test has installed another.
  static AnalyticsService& Current();
  static void Install(std::unique_ptr<AnalyticsService> service);

  /// `done` runs on the services' worker. The local check answers with the setting
  /// "appPlatform.dependencyStatus" ("Available" unless it names another status).
  virtual void CheckAndFixDependencies(std::function<void(DependencyStatus)> done);
  /// Events are dropped while collection is off.
  virtual void SetCollectionEnabled(bool enabled);
  virtual void SetUserId(std::string_view id);
  virtual void LogEvent(std::string_view name, const std::vector<AnalyticsParameter>& params);
  virtual void SetUserProperty(std::string_view name, std::string_view value);

  const std::string& UserId() const { return m_userId; }

 private:
  std::atomic<bool> m_collecting = false;
  std::string m_userId;
};

}  // namespace lumo
