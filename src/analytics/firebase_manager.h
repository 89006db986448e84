// Brings up the app platform (analytics, messaging, remote configuration) and is the game's one
// door to it for events, user properties and remote values.
#pragma once

#include <atomic>
#include <memory>
#include <optional>
#include <string>

#include "analytics/event_params.h"
#include "app/singleton_mono.h"
#include "engine/core/signal.h"
#include "services/analytics_service.h"

namespace lumo {

struct PushMessage;
struct ServiceTask;

class FirebaseManager : public SingletonMono<FirebaseManager> {
 public:
  // Scene values.
  bool enableFirebaseCloudMessage = false;
  bool enableFirebaseRemoteConfig = false;
  bool enableFirebaseAnalytic = false;
  /// Hours for which a fetched configuration serves again.
  float remoteConfigFetchTimeExpire = 0;
  /// The remote-configuration defaults: the text of an object of key to value.
  std::optional<std::string> firebaseRemoteDefaultResources;
  std::string topic = "TestTopic";

  /// Raised on the main thread once the platform's modules have been started.
  static inline Signal<bool> onCheckFirebaseDependencyFinish;
  /// Raised on the main thread after each fetch; false when it failed.
  static inline Signal<bool> onRemoteConfigFetchComplete;

  FirebaseManager();

  /// Starts the dependency check; the rest follows on the platform's worker.
  void Init();
  void FetchRemoteDataData(bool isTest);
  void InitFirebaseProperties() {}

  bool IsFirebaseAnalyticInitSuccess() const { return m_shared->analyticsReady; }
  DependencyStatus dependencyStatus() const { return m_shared->dependencyStatus; }
  bool isOnlineConfigInitialized() const { return m_isOnlineConfigInitialized; }
  /// The dependency check has been answered and the modules it allows have been started, or
  /// their start has failed.
  bool IsStartupSettled() const { return m_shared->startupSettled; }
  /// A step of the start failed, and the steps after it were not taken.
  bool HasStartupFailed() const { return m_shared->startupFailed; }
  /// False once it is plain that no fetch will be reported: remote configuration is off, the
  /// platform's dependencies are missing, or its start failed. Waits for a fetch end then.
  bool WillReportFetch() const {
    return enableFirebaseRemoteConfig && !HasStartupFailed() &&
           (!m_shared->dependencyChecked || dependencyStatus() == DependencyStatus::Available);
  }

  void LogEvent(const std::string& eventName);
  void LogEvent(const std::string& eventName, const std::vector<AnalyticsParameter>& parameters);
  /// Rewrites the names, and turns each value that is not null into a parameter: 64-bit integers
  /// stay integers, floats become doubles, and everything else travels as text.
  void LogEvent(const std::string& eventName, const EventParams& eventData);
  void SetUserProperty(const std::string& key, const std::optional<std::string>& value);

  /// An active value that cannot be read as the kind asked for gives way to the default, and that
  /// to the fallback.
  int32_t GetIntValueRemoteConfig(const std::string& name, int32_t fallback) const;
  float GetFloatValueRemoteConfig(const std::string& name, float fallback) const;
  std::string GetStringValueRemoteConfig(const std::string& name, std::string fallback) const;
  bool GetBoolValueRemoteConfig(const std::string& name, bool fallback) const;
  std::string GetAllRemoteValue() const;
  void DisplayAllKeys() const;

  virtual void OnMessageReceived(const PushMessage& message);
  virtual void OnTokenReceived(const std::string& token);

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void OnFrame() override;

 private:
  /// What the platform's worker writes, kept apart so that it may outlive the component.
  struct Shared {
    std::atomic<DependencyStatus> dependencyStatus = DependencyStatus::UnavailableOther;
    std::atomic<bool> dependencyChecked = false;
    std::atomic<bool> startupSettled = false;
    std::atomic<bool> startupFailed = false;
    std::atomic<bool> analyticsReady = false;
    std::atomic<bool> activationEnded = false;
    std::atomic<bool> activationCompleted = false;
  };
  struct Modules {
    bool analytics, messaging, remoteConfig;
    float expiryHours;
    std::string topic;
  };

  static void LogMessage(const PushMessage& message);
  static void HandOnToken(const std::string& token);
  static void OnDependencyChecked(std::shared_ptr<Shared> shared, Ref<FirebaseManager> self,
                                  Modules modules, DependencyStatus status);
  static void InitializeFirebase(const std::shared_ptr<Shared>& shared, Ref<FirebaseManager> self,
                                 const Modules& modules);
  static void EnableAnalyticModule(Shared& shared, Ref<FirebaseManager> self,
                                   const Modules& modules);
  static void EnableCloudMessageModule(const Modules& modules);
  static void EnableRemoteConfigModule(const std::shared_ptr<Shared>& shared,
                                       Ref<FirebaseManager> self, const Modules& modules);
  static void StartFetch(const std::shared_ptr<Shared>& shared, Ref<FirebaseManager> self,
                         float expiryHours);
  static void FetchRemoteComplete(Ref<FirebaseManager> self, ServiceTask task);
  void HandleFetchOutcome(bool failed);
  Routine WaitForActivation();
  std::optional<std::string> RemoteText(const std::string& name, bool fromDefaults) const;

  std::shared_ptr<Shared> m_shared = std::make_shared<Shared>();
  bool m_isOnlineConfigInitialized = false;
};

}  // namespace lumo
