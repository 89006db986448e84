#include "app/t_system.h"

#include "analytics/game_tracking_global.h"
#include "app/game_initial_manager.h"
#include "app/gui/gui_manager.h"
#include "app/input_manager.h"
#include "app/notifications/notification_manager.h"
#include "engine/core/time.h"
#include "engine/host/application.h"
#include "engine/io/network.h"
#include "screens/ui_loading.h"

namespace lumo {

void TSystemBase::OnCreate() {
  SingletonMono::OnCreate();
  if (inputManager) inputManager->Init();
}

void TSystem::OnCreate() {
  TSystemBase::OnCreate();
  LoadUserData();
  Application::SetTargetFrameRate(60);
}

void TSystem::LoadUserData() {
  if (!lumoUserData) lumoUserData = std::make_unique<LumoUserData>();
  *lumoUserData = lumoUserData->LoadData<LumoUserData>();
}

void TSystem::SaveLumoUserData() const {
  if (lumoUserData) lumoUserData->SaveData<LumoUserData>();
}

Routine TSystem::LoadOnceOfAge() {
  if (lumoUserData->isFirstTimeInstallGame) {
    co_await WaitUntil([] { return GameInitialManager::Instance()->isAgeConfirmDone; });
  }
  LoadingStartGame();
}

void TSystem::LoadingStartGame() {
  const UILoading::UIConfig config{.loadingType = LoadingType::StartGame,
                                   .levelMode = PlayMode::NormalMode};
  GUIManager::instance()->ShowGUI(GUIName::GUI_UILoadingHandler, config);
}

bool TSystem::IsOnline() const { return Network::IsReachable(); }

void TSystem::OnFrame() {
  std::string& connection = GameTrackingGlobalVariables::connection;
  if (connection.empty() || Time::FrameCount() % 300 == 0)
    connection = IsOnline() ? "online" : "offline";
}

void TSystem::OnApplicationPause(bool paused) {
  if (paused) return SaveAndSchedule();
  if (const auto notifications = NotificationManager::instance())
    notifications->CancelAllNotification();
}

void TSystem::SaveAndSchedule() const {
  SaveLumoUserData();
  if (const auto notifications = NotificationManager::instance())
    notifications->ScheduleLocalNotification();
}

}  // namespace lumo
