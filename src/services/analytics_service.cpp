/*
 * Holds one replaceable analytics service per run, whose local form appends events and user
 * properties as JSON to the events file. Current creates that form when the slot is empty.
 * Collection starts off, so it must be switched on before LogEvent writes; user properties do not
 * depend on that switch.
 */
#include "services/analytics_service.h"

#include "engine/core/json.h"
#include "engine/core/run.h"
#include "engine/io/settings.h"
#include "services/event_file.h"
#include "services/sdk_worker.h"

namespace lumo {
namespace {

// Must keep the order of DependencyStatus: ToString uses the enum's value as an index here, and
// the dependency check turns an index back into the enum.
constexpr std::string_view kStatusNames[] = {"Available",
                                             "UnavailableDisabled",
                                             "UnavailableInvalid",
                                             "UnavailableMissing",
                                             "UnavailablePermission",
                                             "UnavailableUpdating",
                                             "UnavailableUpdaterequired",
                                             "UnavailableOther"};

std::unique_ptr<AnalyticsService>& Slot() { return PerRun<std::unique_ptr<AnalyticsService>>(); }

}  // namespace

std::string_view ToString(DependencyStatus status) {
  return kStatusNames[static_cast<size_t>(status)];
}

AnalyticsService& AnalyticsService::Current() {
  auto& slot = Slot();
  if (!slot) slot = std::make_unique<AnalyticsService>();
  return *slot;
}

// Destroys the service that was in the slot, so references taken from Current before this call
// must not be used after it.
void AnalyticsService::Install(std::unique_ptr<AnalyticsService> service) {
  Slot() = std::move(service);
}

void AnalyticsService::CheckAndFixDependencies(std::function<void(DependencyStatus)> done) {
  const std::string wanted = Settings::String("appPlatform.dependencyStatus", "Available");
  // Stays when the setting matches no name; "UnavailableMissing" matches index 3 and gives that
  // status.
  DependencyStatus status = DependencyStatus::UnavailableOther;
  for (size_t i = 0; i < std::size(kStatusNames); ++i) {
    if (kStatusNames[i] == wanted) status = static_cast<DependencyStatus>(i);
  }
  SdkWorker::Post([done = std::move(done), status] { done(status); });
}

void AnalyticsService::SetCollectionEnabled(bool enabled) { m_collecting = enabled; }

void AnalyticsService::SetUserId(std::string_view id) { m_userId = id; }

void AnalyticsService::LogEvent(std::string_view name,
                                const std::vector<AnalyticsParameter>& params) {
  if (!m_collecting) return;
  Json object = Json::Object{};
  for (const auto& [key, value] : params) {
    std::visit([&, &key = key](const auto& v) { object.Set(key, Json(v)); }, value);
  }
  EventFile::Append("analytics", name, std::move(object));
}

void AnalyticsService::SetUserProperty(std::string_view name, std::string_view value) {
  Json object = Json::Object{};
  object.Set("value", value);
  EventFile::Append("property", name, std::move(object));
}

}  // namespace lumo
