#include "scene/analytics_setup.h"

#include "analytics/analytic_service.h"
#include "analytics/apps_flyer_service.h"
#include "analytics/firebase_manager.h"
#include "analytics/fps_tracking.h"
#include "analytics/game_tracking_manager.h"
#include "analytics/session_manager.h"
#include "analytics/time_in_analytic_events.h"
#include "analytics/tr_loading_time_tracker.h"
#include "analytics/user_properties_tracker.h"
#include "app/device/hardware_info.h"
#include "engine/io/assets.h"
#include "engine/io/settings.h"

namespace lumo {

void AddAnalytics(Scene& scene) {
  // The dump of every event is a log line, and the log is written through to its file: off unless
  // asked for, so that logging an event touches no disk on the frame.
  scene.AddRoot("AnalyticService").Add<AnalyticService>().isShowDebugLog =
      Settings::Bool("analytics.debugLog", false);

  auto& firebase = scene.AddRoot("FirebaseManager").Add<FirebaseManager>();
  firebase.enableFirebaseAnalytic = Settings::Bool("appPlatform.analytics", true);
  firebase.enableFirebaseCloudMessage = Settings::Bool("appPlatform.messaging", true);
  firebase.enableFirebaseRemoteConfig = Settings::Bool("appPlatform.remoteConfig", true);
  firebase.remoteConfigFetchTimeExpire = Settings::Float("remoteConfig.expiryHours", 12);
  firebase.firebaseRemoteDefaultResources = Assets::Text("BuildGame/RemoteConfigDefaults.json");

  SceneObject& trackers = scene.AddRoot("Tracking");
  trackers.Add<UserPropertiesTracker>();
  trackers.Add<AppsFlyerService>();
  scene.AddRoot("[GameTrackingManager]").Add<GameTrackingManager>();
  scene.AddRoot("HardwareInfo").Add<HardwareInfo>();

  // Ready for callers; none of them measures or sends anything until asked to.
  SceneObject& meters = scene.AddRoot("AnalyticsMeters");
  meters.Add<FPSTracking>();
  meters.Add<FPSCounter>();
  meters.Add<TimeInAnalyticEvents>();
  meters.Add<TR_LoadingTimeTracker>();
  scene.AddRoot("SessionManager").Add<SessionManager>();
}

}  // namespace lumo
