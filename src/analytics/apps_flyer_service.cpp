/*
 * Registers one component as the attribution service, starts the SDK and opens the attribution
 * sink in AnalyticService. Init then sends a session event and passes the attribution id on to the
 * user properties. The callbacks log their text, and the two that receive data also try to parse
 * it.
 */
#include "analytics/apps_flyer_service.h"

#include "analytics/analytic_service.h"
#include "analytics/user_properties_tracker.h"
#include "app/device/platform_utils.h"
#include "app/device/system_helper.h"
#include "app/initial_setting_data.h"
#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/object/scene_object.h"
#include "services/attribution_service.h"

namespace lumo {
namespace {

// A text that is not JSON ends here, so the callback that passed it returns normally.
void Parse(const std::string& text) {
  try {
    Json::Parse(text);
  } catch (const JsonError&) {
    // The data is only looked at, never used.
  }
}

}  // namespace

Ref<AppsFlyerService> AppsFlyerService::Instance() {
  if (!instance) Log::Error("AppsFlyerService has no instance");
  return instance;
}

void AppsFlyerService::OnCreate() {
  if (!instance) {
    instance = this;
  } else if (instance.Get() != this) {
    // The first component stays registered and a later one removes itself; a repeated call on the
    // registered one changes nothing.
    DestroyComponent();
  }
}

void AppsFlyerService::Init(const InitialSettingData& settings) {
  Log::Info("AppsFlyerService: starting attribution");
  AttributionService& attribution = AttributionService::Current();
  // iOS names the app by the store id from the settings, Android by its own application
  // identifier.
  if (PlatformUtils::IsIOS()) {
    attribution.InitSdk(settings.appsflyer_dev_key, settings.appsflyer_ios_itune_app_id);
  } else if (PlatformUtils::IsAndroid()) {
    attribution.InitSdk(settings.appsflyer_dev_key, Application::Identifier());
  }
  // AnalyticService drops attribution events until this flag is set.
  if (const auto analytics = AnalyticService::Instance()) analytics->SetIsInitAppFlyerSuccess(true);
  // Set before the start and the session event, so that both already belong to this user id.
  attribution.SetCustomerUserId(SystemHelper::deviceUniqueID());
  attribution.StartSdk();
  attribution.SendEvent("af_open_session", {{"af_count", "1"}});
  // An empty id is not passed on, so it cannot replace one that the tracker already has.
  if (const std::string id = attribution.AttributionId(); !id.empty()) {
    if (const auto tracker = UserPropertiesTracker::Instance()) tracker->SetAppsFlyerID(id);
  }
}

void AppsFlyerService::onConversionDataSuccess(const std::string& conversionData) {
  Log::Info("didReceiveConversionData {}", conversionData);
  Parse(conversionData);
}

void AppsFlyerService::onConversionDataFail(const std::string& error) {
  Log::Info("didReceiveConversionDataWithError {}", error);
}

void AppsFlyerService::onAppOpenAttribution(const std::string& attributionData) {
  Log::Info("onAppOpenAttribution {}", attributionData);
  Parse(attributionData);
}

void AppsFlyerService::onAppOpenAttributionFailure(const std::string& error) {
  Log::Info("onAppOpenAttributionFailure {}", error);
}

}  // namespace lumo
