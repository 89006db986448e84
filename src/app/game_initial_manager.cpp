#include "app/game_initial_manager.h"

#include "app/do_on_main_thread.h"
#include "app/t_system.h"
#include "content/config_manager.h"
#include "engine/core/log.h"
#include "engine/core/record.h"
#include "screens/ui_dialog.h"

namespace lumo {

Routine GameInitialManager::InitOnceOfAge() {
  if (TSystem::instance()->lumoUserData->isFirstTimeInstallGame) {
    UIDialog::Open(DialogType::AgeConfirm, "", "");
    co_await WaitUntil([this] { return isAgeConfirmDone; });
  }
  InitAllGameServices();
}

void GameInitialManager::InitAllGameServices() {
  ReadSettings();
  DoOnMainThread::Instance()->Initial();
  StartRoutine(ConfigManager::instance()->InitConfig());
  StartRoutine(RoutineInitService());
  isInitial = true;
}

void GameInitialManager::ReadSettings() {
  try {
    if (settingJson) initSettingData = FromJson<InitialSettingData>(Json::Parse(*settingJson));
  } catch (const JsonError& error) {
    Log::Error("Bel GameInitialManager Exception:{}", error.what());
  }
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

void GameInitialManager::InitialService() {
  ShowLog("GameInitialManager:InitialService");
  ShowLog("Finish Initilal all third party services");
}

void GameInitialManager::ShowLog(std::string_view text) const {
  if (IsCanShowLog()) Log::Warning("GameInitialManager->{}", text);
}

}  // namespace lumo
