// The one door through which the game reports analytics events: it counts them and routes them.
#pragma once

#include <deque>
#include <map>
#include <string>

#include "analytics/analytic_module.h"
#include "analytics/event_params.h"
#include "analytics/user_analytics_data.h"
#include "app/singleton_mono.h"

namespace lumo {

/// A marker component for an attribution filter; it holds nothing and nothing reads it.
class AdjustTrackingFilter : public Component {};

/// Main thread only. A sink that is not ready drops what it is given: nothing is queued on the way.
class AnalyticService : public SingletonMono<AnalyticService> {
 public:
  struct AnalycticEventData {
    AnalycticEventData(std::string name, EventParams data, ANALYTIC_MODULE module)
        : eventName(std::move(name)), eventData(std::move(data)), type(module) {}
    std::string eventName;
    EventParams eventData;
    ANALYTIC_MODULE type;
  };

  bool isShowDebugLog = true;
  bool isEnableAnalytics = true;
  Ref<AdjustTrackingFilter> m_adjustEventFilter;
  UserAnalyticsData userAnalyticsData;

  bool IsInitAppFlyerSuccess() const { return isInitAppFlyerSuccess; }
  void SetIsInitAppFlyerSuccess(bool value) { isInitAppFlyerSuccess = value; }

  /// Counts the event under its name, puts the count in the map as "accumulated_count", and hands
  /// name and map to the sinks that `type` picks. The caller's map is changed.
  void LogEvent(const std::string& customEventName, EventParams& eventData,
                ANALYTIC_MODULE type = ANALYTIC_MODULE::FIREBASE);
  void LogEvent(const std::string& customEventName,
                ANALYTIC_MODULE type = ANALYTIC_MODULE::FIREBASE);

  void KilnLogEvent(const std::string& eventName, const EventParams& eventData);
  void FirebaseLogEvent(const std::string& eventName, const EventParams* eventData);
  void AppsFlyerLogEvent(const std::string& eventName, const EventParams* para);

  // Hooks of services that this build has no use for.
  void FacebookLogEvent(const std::string&, const EventParams*) {}
  /// There are no purchases, so there is never a product to report.
  template <class Product>
  void LogAdjustIAPEvent(const Product&) {}
  void OnPushNotificationTokenRefresh(const std::string&) {}
  void OnFirebaseRemoteConfigLoaded(const std::string&) {}
  void SetShowDebugLog() {}

  static std::string ValidateFirebaseName(std::string name);
  static std::string Dictionary_ToLog(const EventParams* map);

  void StoreFailedEvent(AnalycticEventData data);
  void ReSendEventFailedFirebaseEventQueue();
  void ReSendEventFailedAppflyerEventQueue();
  void SetUserProperties(const std::vector<std::pair<std::string, std::string>>& properties);

  void OnEnable() override { userAnalyticsData = userAnalyticsData.LoadData(); }
  void OnApplicationPause(bool paused) override {
    if (paused) userAnalyticsData.SaveData();
  }
  /// Saved on quit as well, so that a run that ends without a pause keeps its counts.
  void OnApplicationQuit() override { userAnalyticsData.SaveData(); }

 private:
  bool isInitAppFlyerSuccess = false;
  std::map<std::string, std::string> paraConvert;
  std::deque<AnalycticEventData> firebaseEventQueue, facebookEventQueue, appFlyerEventQueue;
};

}  // namespace lumo
