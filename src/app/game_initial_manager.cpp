/*
 * Takes start-up from the age confirmation to the running services. InitOnceOfAge waits on a first
 * install, InitAllGameServices then reads the settings and starts two routines, and
 * RoutineInitService goes on to ads and attribution only if ReadSettings left errorConfig false.
 * While the component is enabled, two FirebaseManager signals also lead here: one supplies the
 * remote-configuration defaults, the other has the ads read their configuration.
 */
#include "app/game_initial_manager.h"

#include "ads/ad_helper.h"
#include "analytics/apps_flyer_service.h"
#include "analytics/firebase_manager.h"
#include "app/do_on_main_thread.h"
#include "app/t_system.h"
#include "content/config_manager.h"
#include "engine/core/log.h"
#include "engine/core/record.h"
#include "screens/ui_dialog.h"
#include "services/remote_config_service.h"

namespace lumo {

Routine GameInitialManager::InitOnceOfAge() {
  if (TSystem::instance()->lumoUserData->isFirstTimeInstallGame) {
    UIDialog::Open(DialogType::AgeConfirm, "", "");
    // The flag is set from outside this class, and nothing below starts until it is true.
    co_await WaitUntil([this] { return isAgeConfirmDone; });
  }
  InitAllGameServices();
}

void GameInitialManager::InitAllGameServices() {
  ReadSettings();
  DoOnMainThread::Instance()->Initial();
  if (const auto firebase = FirebaseManager::Instance()) firebase->Init();
  StartRoutine(ConfigManager::instance()->InitConfig());
  StartRoutine(RoutineInitService());
  // RoutineInitService is still in its wait at this point, so the flag says that start-up was
  // launched, not that ads and attribution are ready.
  isInitial = true;
}

void GameInitialManager::ReadSettings() {
  try {
    // A document of "null" reads as no record at all, as a missing one does.
    if (const auto json = settingJson ? Json::Parse(*settingJson) : Json(); !json.IsNull())
      initSettingData = FromJson<InitialSettingData>(json);
  } catch (const JsonError& error) {
    Log::Error("Bel GameInitialManager Exception:{}", error.what());
  }
  // On a first read, missing text, a null document and a parse error all leave initSettingData
  // empty and so end as true here.
  errorConfig = !initSettingData;
}

Routine GameInitialManager::RoutineInitService() {
  co_await Seconds(0.1f);
  if (errorConfig) {
    ShowLog(
        "Bel Cannot Initial any Service dueto Error setting Json, please drag "
        "BuildGame/BuildSetting.json to GameInitialManager->settingJson");
  } else {
    InitialService();
  }
}

// Dereferences initSettingData without a test, so it may run only when errorConfig is false, as
// RoutineInitService ensures.
void GameInitialManager::InitialService() {
  ShowLog("GameInitialManager:InitialService");
  if (const auto ads = AdHelper::Find()) ads->Initialize();
  if (initSettingData->enable_appsflyer) {
    if (const auto attribution = AppsFlyerService::Instance()) attribution->Init(*initSettingData);
  }
  ShowLog("Finish Initilal all third party services");
}

void GameInitialManager::OnEnable() {
  FirebaseManager::onRemoteConfigFetchComplete.Connect(
      this, &GameInitialManager::OnRemoteConfigFetchComplete);
  FirebaseManager::onCheckFirebaseDependencyFinish.Connect(
      this, &GameInitialManager::CheckFirebaseDependencyFinish);
}

void GameInitialManager::OnDisable() {
  FirebaseManager::onRemoteConfigFetchComplete.Disconnect(this);
  FirebaseManager::onCheckFirebaseDependencyFinish.Disconnect(this);
}

void GameInitialManager::CheckFirebaseDependencyFinish(bool available) {
  if (available) SetDefaultValueForRemoteConfig();
}

void GameInitialManager::SetDefaultValueForRemoteConfig() {
  Log::Info("GameInitialManager->SetDefaultValueForRemoteConfig");
  const auto firebase = FirebaseManager::Instance();
  if (!firebase || !firebase->firebaseRemoteDefaultResources) return;
  try {
    RemoteConfigService::Current().SetDefaults(
        Json::Parse(*firebase->firebaseRemoteDefaultResources));
  } catch (const JsonError& error) {
    Log::Error("Exception - {}", error.what());
  }
}

void GameInitialManager::OnRemoteConfigFetchComplete(bool /*succeeded*/) {
  // Whatever the fetch gave, the ads manager reads what is in force now.
  if (const auto ads = AdHelper::Find()) ads->InitAdsConfig();
  isInitialAdsConfig = true;
}

void GameInitialManager::ShowLog(std::string_view text) const {
  // Without settings IsCanShowLog is true, so the message about missing settings gets through.
  if (IsCanShowLog()) Log::Warning("GameInitialManager->{}", text);
}

}  // namespace lumo
