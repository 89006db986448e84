/*
 * Starts the platform's analytics, messaging and remote configuration, and gives the game access
 * to events, user properties and configuration values. Init asks for a dependency check, whose
 * answer arrives on a worker and runs the enabled modules there. The end of a fetch is brought
 * back through the main-thread queue, where the new values are activated and the listeners told.
 * Flags that cross threads live in a shared block that the callbacks hold themselves, so they stay
 * valid after the component is gone. The configuration getters read the active value first, then
 * the default, then the caller's fallback.
 */
#include "analytics/firebase_manager.h"

#include <charconv>

#include <fmt/chrono.h>

#include "analytics/analytic_service.h"
#include "app/device/system_helper.h"
#include "app/do_on_main_thread.h"
#include "engine/core/log.h"
#include "services/messaging_service.h"
#include "services/remote_config_service.h"

namespace lumo {
namespace {

// The whole text must be one number: "12" gives 12, while "12abc", " 12", "+12" and a number too
// large for 64 bits give nothing.
std::optional<int64_t> ParseInteger(std::string_view text) {
  int64_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || text.empty()) return {};
  return value;
}

// The decimal sign is a point whatever the device's language is: "1.5" gives 1.5 and "1e3" gives
// 1000, but "1,5" stops at the comma and gives nothing.
std::optional<double> ParseDouble(std::string_view text) {
  double value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || text.empty()) return {};
  return value;
}

std::optional<bool> ParseBool(std::string text) {
  // The parameter is a copy, so it can be changed in place. The character is taken as unsigned
  // because tolower is undefined for negative values other than EOF.
  std::ranges::transform(text, text.begin(), [](unsigned char c) { return std::tolower(c); });
  if (text == "true" || text == "1") return true;
  if (text == "false" || text == "0") return false;
  // Other words, such as "yes", count as unreadable and not as false, so the getter goes on to its
  // next source.
  return {};
}

}  // namespace

FirebaseManager::FirebaseManager() = default;

void FirebaseManager::Init() {
  RemoteConfigService::Current();  // Made here, on the main thread, before the worker uses it.
  // The worker gets a copy of the settings and does not read the component's fields; changing them
  // after this point does not affect the start under way.
  const Modules modules{enableFirebaseAnalytic, enableFirebaseCloudMessage,
                        enableFirebaseRemoteConfig, remoteConfigFetchTimeExpire, topic};
  AnalyticsService::Current().CheckAndFixDependencies(
      [shared = m_shared, self = Ref<FirebaseManager>(this), modules](DependencyStatus status) {
        OnDependencyChecked(shared, self, modules, status);
      });
}

// On the platform's worker.
void FirebaseManager::OnDependencyChecked(std::shared_ptr<Shared> shared, Ref<FirebaseManager> self,
                                          Modules modules, DependencyStatus status) {
  // The status is stored before the flag, so that code which waits for the flag finds the status
  // behind it.
  shared->dependencyStatus = status;
  shared->dependencyChecked = true;
  if (status != DependencyStatus::Available) {
    Log::Error("Could not resolve all Firebase dependencies: {}", ToString(status));
  } else {
    // A failure ends the steps after it, but the game goes on without them.
    try {
      InitializeFirebase(shared, self, modules);
    } catch (const std::exception& error) {
      shared->startupFailed = true;
      Log::Error("Firebase start-up failed: {}", error.what());
    }
  }
  // Reached when the dependencies are missing, when a step threw a standard exception and when all
  // went well, so this flag says that start-up ended, not that it worked.
  shared->startupSettled = true;
}

void FirebaseManager::InitializeFirebase(const std::shared_ptr<Shared>& shared,
                                         Ref<FirebaseManager> self, const Modules& modules) {
  Log::Info("Torvik InitializeFirebase");
  EnableAnalyticModule(*shared, self, modules);
  // Messaging has its own handler, so its failure does not stop the notice and the fetch below. An
  // exception from analytics or remote configuration leaves this function and is caught in
  // OnDependencyChecked.
  try {
    EnableCloudMessageModule(modules);
  } catch (const std::exception& error) {
    Log::Error("cloud messaging init failed");
  }
  // Heard before any fetch can end, so that the defaults are in place for the fetch's listeners:
  // the main-thread queue keeps its order.
  DoOnMainThread::QueueOnMainThread([self] {
    if (self) onCheckFirebaseDependencyFinish.Emit(true);
  });
  EnableRemoteConfigModule(shared, self, modules);
}

void FirebaseManager::EnableAnalyticModule(Shared& shared, Ref<FirebaseManager> self,
                                           const Modules& modules) {
  if (!modules.analytics) return;
  AnalyticsService::Current().SetCollectionEnabled(true);
  DoOnMainThread::QueueOnMainThread([self] {
    if (self) AnalyticsService::Current().SetUserId(SystemHelper::deviceUniqueID());
  });
  // Set without waiting for the queued user id: it says that collection is switched on, not that
  // the id has arrived.
  shared.analyticsReady = true;
}

void FirebaseManager::EnableCloudMessageModule(const Modules& modules) {
  if (!modules.messaging) return;
  MessagingService::Current().SubscribeAsync(modules.topic);
  Log::Info("Firebase Messaging Initialized");
}

void FirebaseManager::EnableRemoteConfigModule(const std::shared_ptr<Shared>& shared,
                                               Ref<FirebaseManager> self, const Modules& modules) {
  if (!modules.remoteConfig) return;
  RemoteConfigService& config = RemoteConfigService::Current();
  config.SetConfigSettings(config.ConfigSettings());
  StartFetch(shared, self, modules.expiryHours);
  Log::Info("RemoteConfig configured and ready!");
}

void FirebaseManager::FetchRemoteDataData(bool /*isTest*/) {
  // Uses the component's present expiry time, not the copy that Init made for the first fetch.
  StartFetch(m_shared, this, remoteConfigFetchTimeExpire);
}

void FirebaseManager::StartFetch(const std::shared_ptr<Shared>& /*shared*/,
                                 Ref<FirebaseManager> self, float expiryHours) {
  Log::Info("RemoteConfig Fetching data...");
  RemoteConfigService::Current().FetchAsync(
      std::chrono::duration<double, std::ratio<3600>>(expiryHours),
      [self](ServiceTask task) { FetchRemoteComplete(self, task); });
}

// On the worker that ends the fetch.
void FirebaseManager::FetchRemoteComplete(Ref<FirebaseManager> self, ServiceTask task) {
  if (task.cancelled) {
    Log::Info("RemoteConfig Fetch canceled.");
  } else if (task.faulted) {
    Log::Info("RemoteConfig Fetch encountered an error.");
  }
  // The outcome rests on completed alone; the two flags above just choose the log line. A task
  // with none of the three set therefore counts as failed.
  const bool failed = !task.completed;
  DoOnMainThread::QueueOnMainThread([self, failed] {
    // The component may have been destroyed while this waited in the queue, so the reference is
    // tested when the call runs.
    if (self) self->HandleFetchOutcome(failed);
  });
}

void FirebaseManager::HandleFetchOutcome(bool failed) {
  if (failed) {
    Log::Info("Firebase RemoteConfig Fetch Error");
    // A failed fetch gives its listeners this single notice and starts no activation.
    return onRemoteConfigFetchComplete.Emit(false);
  }
  Log::Info(
      "Firebase RemoteConfig Fetch completed successfully!, Developer to do with Firebase Remote "
      "Config Here");
  RemoteConfigService& config = RemoteConfigService::Current();
  const RemoteConfigInfo info = config.Info();
  switch (info.lastFetchStatus) {
    case LastFetchStatus::Success:
      // Must be cleared before the call, because the callback can run at once on another thread.
      // Clearing it afterwards could wipe out the finished mark and leave WaitForActivation
      // waiting forever.
      m_shared->activationEnded = false;
      config.ActivateAsync([shared = m_shared](ServiceTask task) {
        // The result is stored before the end mark, since WaitForActivation reads it as soon as it
        // sees the mark.
        shared->activationCompleted = task.completed;
        shared->activationEnded = true;
      });
      StartRoutine(WaitForActivation());
      Log::Info("RemoteConfig Remote data loaded and ready (last fetch time {}).",
                std::chrono::floor<std::chrono::seconds>(info.fetchTime));
      break;
    case LastFetchStatus::Failure:
      if (info.lastFetchFailureReason == FetchFailureReason::Throttled) {
        Log::Info("RemoteConfig Fetch throttled until {}",
                  std::chrono::floor<std::chrono::seconds>(info.throttledEndTime));
      } else if (info.lastFetchFailureReason == FetchFailureReason::Error) {
        Log::Info("RemoteConfig Fetch failed for unknown reason");
      }
      break;
    case LastFetchStatus::Pending:
      Log::Info("RemoteConfig Latest Fetch call still pending.");
      break;
    default:
      break;
  }
  // Says that the fetch task completed, whichever status was logged above. With status Success a
  // second notice follows from WaitForActivation, so listeners must cope with two calls, and the
  // new values are certain to be active only after a second one that carries true.
  onRemoteConfigFetchComplete.Emit(true);
}

Routine FirebaseManager::WaitForActivation() {
  // Checked from the next frame on, so that the fetch's own notice always comes first.
  co_await NextFrame();
  co_await WaitUntil([shared = m_shared.get()] { return shared->activationEnded.load(); });
  // Set when the activation attempt has ended, even if it failed; the value passed to the
  // listeners tells which it was.
  m_isOnlineConfigInitialized = true;
  onRemoteConfigFetchComplete.Emit(m_shared->activationCompleted);
}

void FirebaseManager::LogEvent(const std::string& eventName) {
  // A standard exception from the service is logged and goes no further, so reporting an event
  // does not interrupt the caller.
  try {
    AnalyticsService::Current().LogEvent(eventName, {});
  } catch (const std::exception& error) {
    Log::Error("Firebase LogEvent Exception:{}", error.what());
  }
}

void FirebaseManager::LogEvent(const std::string& eventName,
                               const std::vector<AnalyticsParameter>& parameters) {
  try {
    AnalyticsService::Current().LogEvent(eventName, parameters);
  } catch (const std::exception& error) {
    Log::Error("Firebase LogEvent Exception:{}", error.what());
  }
}

void FirebaseManager::LogEvent(const std::string& eventName, const EventParams& eventData) {
  // Cleaned here too, for callers that do not come through AnalyticService; a name that is already
  // clean stays the same.
  const std::string name = AnalyticService::ValidateFirebaseName(eventName);
  if (eventData.empty()) return LogEvent(name);
  std::vector<AnalyticsParameter> parameters;
  for (const auto& [key, value] : eventData) {
    // Null values are left out. If all of them are null, the event still goes out with an empty
    // list.
    if (std::holds_alternative<std::monostate>(value)) continue;
    // Caught for each parameter, so that one that fails is dropped and the others are still sent.
    try {
      // Each value starts as text, and the next three lines replace it with a number for int64_t,
      // float and double. Flags and int32_t values stay text: an int32_t 5 goes out as "5", an
      // int64_t 5 as the number 5.
      AnalyticsParameter parameter{AnalyticService::ValidateFirebaseName(key), ToText(value)};
      if (const auto* integer = std::get_if<int64_t>(&value)) parameter.value = *integer;
      // Widening keeps the float's exact value, so 0.1f arrives as about 0.100000001 and not as
      // 0.1.
      if (const auto* single = std::get_if<float>(&value)) parameter.value = double{*single};
      if (const auto* real = std::get_if<double>(&value)) parameter.value = *real;
      parameters.push_back(std::move(parameter));
    } catch (const std::exception& error) {
      Log::Error("Wrong cast must fix! Error : {}", error.what());
    }
  }
  LogEvent(name, parameters);
}

void FirebaseManager::SetUserProperty(const std::string& key,
                                      const std::optional<std::string>& value) {
  // What is refused is an empty key or a missing value; a value that is present but empty is
  // passed on.
  if (key.empty() || !value) return Log::Error("Firebase SetUserProperty Key or Value null!");
  AnalyticsService::Current().SetUserProperty(key, *value);
}

// No result means that the chosen source has no such key, which the getters treat as a reason to
// try the next source.
std::optional<std::string> FirebaseManager::RemoteText(const std::string& name,
                                                       bool fromDefaults) const {
  const RemoteConfigService& config = RemoteConfigService::Current();
  return fromDefaults ? config.DefaultValue(name) : config.ActiveValue(name);
}

int32_t FirebaseManager::GetIntValueRemoteConfig(const std::string& name, int32_t fallback) const {
  // The active value comes first, then the default. A text that is no number counts as missing:
  // active "abc" with default "7" gives 7, and if neither can be read the caller gets the
  // fallback.
  for (const bool fromDefaults : {false, true}) {
    if (const auto text = RemoteText(name, fromDefaults)) {
      if (const auto value = ParseInteger(*text)) return static_cast<int32_t>(*value);
    }
  }
  return fallback;
}

float FirebaseManager::GetFloatValueRemoteConfig(const std::string& name, float fallback) const {
  for (const bool fromDefaults : {false, true}) {
    if (const auto text = RemoteText(name, fromDefaults)) {
      if (const auto value = ParseDouble(*text)) return static_cast<float>(*value);
    }
  }
  return fallback;
}

std::string FirebaseManager::GetStringValueRemoteConfig(const std::string& name,
                                                        std::string fallback) const {
  for (const bool fromDefaults : {false, true}) {
    // There is nothing to parse, so the first source that has the key wins, whatever its text.
    if (auto text = RemoteText(name, fromDefaults)) return std::move(*text);
  }
  return fallback;
}

bool FirebaseManager::GetBoolValueRemoteConfig(const std::string& name, bool fallback) const {
  // An active text such as "off" is not a readable flag, so the default decides, and after it the
  // fallback.
  for (const bool fromDefaults : {false, true}) {
    if (const auto text = RemoteText(name, fromDefaults)) {
      if (const auto value = ParseBool(*text)) return *value;
    }
  }
  return fallback;
}

std::string FirebaseManager::GetAllRemoteValue() const {
  Json all = Json::Object{};
  for (const std::string& key : RemoteConfigService::Current().Keys()) {
    // Each value goes in as text, so a configured 5 appears as "5" in quotes.
    all.Set(key, GetStringValueRemoteConfig(key, ""));
  }
  return all.Dump();
}

void FirebaseManager::DisplayAllKeys() const {
  Log::Info("RemoteConfig Current Keys:");
  for (const std::string& key : RemoteConfigService::Current().Keys()) {
    Log::Info("Firebase Remotes Key:{}", key);
  }
}

// This and OnTokenReceived just forward to the static functions that OnEnable registers, so both
// ways in behave alike.
void FirebaseManager::OnMessageReceived(const PushMessage& message) { LogMessage(message); }

void FirebaseManager::OnTokenReceived(const std::string& token) { HandOnToken(token); }

void FirebaseManager::LogMessage(const PushMessage& message) {
  Log::Info("Received a new message");
  // A message may carry data alone, and then there is no title or body to log.
  if (message.hasNotification) {
    Log::Info("title: {}", message.title);
    Log::Info("body: {}", message.body);
  }
  if (!message.from.empty()) Log::Info("from: {}", message.from);
  if (!message.link.empty()) Log::Info("link: {}", message.link);
  if (!message.data.empty()) {
    Log::Info("data:");
    for (const auto& [key, value] : message.data) Log::Info("  {}: {}", key, value);
  }
}

// The token itself is never written anywhere.
void FirebaseManager::HandOnToken(const std::string& token) {
  // The token is copied because the queued call outlives this function's argument. AnalyticService
  // is looked up inside the call, as it belongs to the main thread.
  DoOnMainThread::QueueOnMainThread([token] {
    if (const auto analytics = AnalyticService::Instance())
      analytics->OnPushNotificationTokenRefresh(token);
  });
  Log::Info("Received Registration Token");
}

void FirebaseManager::OnEnable() {
  MessagingService& messaging = MessagingService::Current();
  messaging.SetTokenRegistrationOnInitEnabled(true);
  // The handlers run on the platform's worker, where this component may already be gone.
  messaging.SetHandlers(&FirebaseManager::LogMessage, &FirebaseManager::HandOnToken);
}

// A disabled component takes no messages or tokens; OnEnable registers the handlers again.
void FirebaseManager::OnDisable() { MessagingService::Current().ClearHandlers(); }

void FirebaseManager::OnDestroy() {
  if (enableFirebaseCloudMessage) MessagingService::Current().ClearHandlers();
}

void FirebaseManager::OnFrame() {
  // The field is read on each frame, so switching it takes effect on the next one, unlike the copy
  // made in Init.
  if (enableFirebaseRemoteConfig) RemoteConfigService::Current().Pump();
}

}  // namespace lumo
