/*
 * Brings the player's record into memory at creation, opens the loading screen, and writes the
 * record back on pause and on quit. LoadOnceOfAge reads the record without a null check, so
 * OnCreate must have loaded it before the routine starts. While the game runs, OnFrame keeps the
 * analytics connection label up to date.
 */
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
namespace {

// About 5 seconds at the 60 frames a second that OnCreate asks for.
constexpr int64_t kConnectionRefreshFrames = 300;

}  // namespace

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
  // LoadData is called on a record, so one must exist first. The assignment then replaces its
  // contents, and the pointer stays the same on a later load.
  if (!lumoUserData) lumoUserData = std::make_unique<LumoUserData>();
  *lumoUserData = lumoUserData->LoadData<LumoUserData>();
}

void TSystem::SaveLumoUserData() const {
  if (lumoUserData) lumoUserData->SaveData<LumoUserData>();
}

Routine TSystem::LoadOnceOfAge() {
  if (lumoUserData->isFirstTimeInstallGame) {
    // Only a first install waits here for the age to be confirmed; otherwise the loading screen
    // opens at once.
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
  // An empty label passes on any frame, so the first one is set without waiting for a multiple of
  // 300.
  if (Time::FrameCount() % kConnectionRefreshFrames != 0 && !connection.empty()) return;
  connection = IsOnline() ? GameTrackingGlobalConst::Value::CONNECTION_ONLINE
                          : GameTrackingGlobalConst::Value::CONNECTION_OFFLINE;
}

// The record is saved on pause even with no notification manager in the scene, since a paused
// application may be ended without a quit.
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
