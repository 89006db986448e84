/*
 * Keeps the attribution service's start-up values in memory and appends its events to the events
 * file, whether or not StartSdk has been called.
 */
#include "services/attribution_service.h"

#include <functional>

#include <fmt/format.h>

#include "engine/core/json.h"
#include "engine/core/run.h"
#include "services/event_file.h"

namespace lumo {

AttributionService& AttributionService::Current() { return PerRun<AttributionService>(); }

void AttributionService::InitSdk(std::string devKey, std::string appId) {
  m_devKey = std::move(devKey);
  m_appId = std::move(appId);
}

void AttributionService::SendEvent(std::string_view name,
                                   const std::map<std::string, std::string>& values) {
  Json object = Json::Object{};
  for (const auto& [key, value] : values) object.Set(key, value);
  EventFile::Append("attribution", name, std::move(object));
}

// Hashes the customer id alone, so a new id changes the result at the next call. The hash is
// padded to sixteen hex digits: 255 would read 00000000000000ff.
std::string AttributionService::AttributionId() const {
  if (!m_started) return {};
  // Stable for a user, and says nothing of the key.
  return fmt::format("{:016x}", std::hash<std::string>{}("attribution:" + m_customerUserId));
}

}  // namespace lumo
