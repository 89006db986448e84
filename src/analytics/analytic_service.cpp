/*
 * Counts an event under its name, writes that count into the event's parameters and hands both to
 * the sinks that the module value picks. Each sink function then puts the values in its own form:
 * JSON for the engine, plain text for attribution, and the unchanged parameters for the platform's
 * manager, which converts them itself. The platform and attribution functions drop an event while
 * their service is not ready. Stored events are sent again straight through the sink functions, so
 * they skip the counting and the enable switch.
 */
#include "analytics/analytic_service.h"

#include <fmt/format.h>

#include "analytics/firebase_manager.h"
#include "engine/core/log.h"
#include "services/attribution_service.h"
#include "services/engine_analytics.h"

namespace lumo {
namespace {

constexpr const char* kAccumulatedCount = "accumulated_count";

struct Sinks {
  bool engine, platform, attribution;
};

// ALL, FACEBOOK and COUNTLY have no case of their own and reach the default, as does a stored
// number outside the enumeration. So FACEBOOK (4) goes to all three sinks, while KILN_FACEBOOK (9)
// goes to the engine alone.
Sinks Route(ANALYTIC_MODULE type) {
  using enum ANALYTIC_MODULE;
  switch (type) {
    case KILN:
    case KILN_FACEBOOK:
      return {true, false, false};
    case FIREBASE:
    case FIREBASE_COUNTLY:
      return {false, true, false};
    case APPSFLYER:
      return {false, false, true};
    case KILN_FIREBASE:
    case KILN_FACEBOOK_FIREBASE:
    case ALL_EXCLUDE_APPSFLYER:
      return {true, true, false};
    case KILN_APPFLYER:
    case KILN_APPFLYER_FACEBOOK:
      return {true, false, true};
    case FIREBASE_APPSLYER:
      return {false, true, true};
    default:
      return {true, true, true};
  }
}

Json ToJsonValue(const EventValue& value) {
  return std::visit(
      [](const auto& v) -> Json {
        if constexpr (std::is_same_v<std::decay_t<decltype(v)>, std::monostate>) {
          return Json();
        } else {
          return Json(v);
        }
      },
      value);
}

}  // namespace

void AnalyticService::LogEvent(const std::string& customEventName, ANALYTIC_MODULE type) {
  // The other overload changes the map it is given, so it needs a real object here. The event
  // still goes out with one parameter, its count.
  EventParams empty;
  LogEvent(customEventName, empty, type);
}

void AnalyticService::LogEvent(const std::string& customEventName, EventParams& eventData,
                               ANALYTIC_MODULE type) {
  // Leaving here means that a switched-off event is not counted either, and the caller's map stays
  // as it was.
  if (!isEnableAnalytics) return;
  // Set would replace an old count in its place. Erasing first puts the new one last even when the
  // caller uses a map again: {accumulated_count, level} becomes {level, accumulated_count}.
  eventData.Erase(kAccumulatedCount);
  userAnalyticsData.AddAccumulatedCount(customEventName);
  eventData.Set(kAccumulatedCount, userAnalyticsData.GetAccumulatedCount(customEventName));
  if (isShowDebugLog) {
    Log::Info("==========  Event name:    {}  ==========\n{}", customEventName,
              Dictionary_ToLog(&eventData));
  }
  const Sinks sinks = Route(type);
  if (sinks.engine) KilnLogEvent(customEventName, eventData);
  if (sinks.platform) FirebaseLogEvent(customEventName, &eventData);
  if (sinks.attribution) AppsFlyerLogEvent(customEventName, &eventData);
}

void AnalyticService::KilnLogEvent(const std::string& eventName, const EventParams& eventData) {
  Json params = Json::Object{};
  for (const auto& [key, value] : eventData) params.Set(key, ToJsonValue(value));
  EngineAnalytics::CustomEvent(eventName, std::move(params));
}

void AnalyticService::FirebaseLogEvent(const std::string& eventName, const EventParams* eventData) {
  const Ref<FirebaseManager> manager = FirebaseManager::Instance();
  if (!manager || !manager->IsFirebaseAnalyticInitSuccess()) return;
  if (eventData) {
    manager->LogEvent(ValidateFirebaseName(eventName), *eventData);
  } else {
    manager->LogEvent(ValidateFirebaseName(eventName));
  }
}

void AnalyticService::AppsFlyerLogEvent(const std::string& eventName, const EventParams* para) {
  if (!isInitAppFlyerSuccess || !para) return;
  // The map is a member that is used again for each event, so without this the keys of the
  // previous event would go out with this one.
  paraConvert.clear();
  for (const auto& [key, value] : *para) {
    if (!std::holds_alternative<std::monostate>(value)) paraConvert[key] = ToText(value);
  }
  AttributionService::Current().SendEvent(eventName, paraConvert);
}

std::string AnalyticService::ValidateFirebaseName(std::string name) {
  // "level-up done" becomes "level_up_done"; other characters pass unchanged. Running it twice
  // gives the same name, so the manager may apply it again.
  std::ranges::replace(name, ' ', '_');
  std::ranges::replace(name, '-', '_');
  return name;
}

std::string AnalyticService::Dictionary_ToLog(const EventParams* map) {
  if (!map) return "empty";
  std::string text = "{\n";
  for (const auto& [key, value] : *map) {
    const std::string shown =
        std::holds_alternative<std::monostate>(value) ? "null" : ToText(value);
    // The widths are minimums: a longer key or value is shown whole and just breaks the columns.
    text += fmt::format("    {{ {:<40},  {:<60} }},\n", key, shown);
  }
  return text + "}";
}

void AnalyticService::StoreFailedEvent(AnalycticEventData data) {
  // Three modules have a queue; an event of another module is dropped.
  switch (data.type) {
    case ANALYTIC_MODULE::FACEBOOK:
      return facebookEventQueue.push_back(std::move(data));
    case ANALYTIC_MODULE::APPSFLYER:
      return appFlyerEventQueue.push_back(std::move(data));
    case ANALYTIC_MODULE::FIREBASE:
      return firebaseEventQueue.push_back(std::move(data));
    default:
      return;
  }
}

void AnalyticService::ReSendEventFailedFirebaseEventQueue() {
  while (!firebaseEventQueue.empty()) {
    // The call works on references into the front element, so the element is removed after it and
    // not before.
    FirebaseLogEvent(firebaseEventQueue.front().eventName, &firebaseEventQueue.front().eventData);
    firebaseEventQueue.pop_front();
  }
}

// Sent again first, as the platform's queue is.
void AnalyticService::ReSendEventFailedAppflyerEventQueue() {
  while (!appFlyerEventQueue.empty()) {
    AppsFlyerLogEvent(appFlyerEventQueue.front().eventName, &appFlyerEventQueue.front().eventData);
    appFlyerEventQueue.pop_front();
  }
}

void AnalyticService::SetUserProperties(
    const std::vector<std::pair<std::string, std::string>>& properties) {
  const Ref<FirebaseManager> manager = FirebaseManager::Instance();
  if (!manager) return;
  // An empty key is logged and skipped by the manager, and the pairs after it are still set.
  for (const auto& [key, value] : properties) manager->SetUserProperty(key, value);
}

}  // namespace lumo
