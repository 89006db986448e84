/*
 * Launches the game on a temporary data folder and checks what start-up does before the menu: the
 * age request, the loading screen, unreadable settings and analytics logging. Each test steps a
 * Launch and reads the GameInitialManager singleton, whose isInitial flag tells that start-up has
 * gone through. Settings are replaced after the launch is built but before its first step, since
 * they are read while stepping.
 */
#include <gtest/gtest.h>

#include "app/game_initial_manager.h"
#include "app/gui/gui_manager.h"
#include "app/gui/gui_name.h"
#include "app/lumo_user_data.h"
#include "engine/object/scene.h"
#include "screens/tr_pvp_loading.h"
#include "screens/ui_generic_popup.h"
#include "screens/ui_loading.h"
#include "support/launch.h"
#include "support/log_capture.h"

namespace lumo {
namespace {

// A screen that is still opening counts as up, so the tests need not wait for its transition to
// end.
bool IsUp(int screen) {
  const auto handler = GUIManager::instance()->GetHandler<GUIHandlerBase>(screen);
  return handler->status == GUIStatus::Showing || handler->status == GUIStatus::Showed;
}

constexpr const char* kSettingsError =
    "GameInitialManager->Bel Cannot Initial any Service dueto Error setting Json, please drag "
    "BuildGame/BuildSetting.json to GameInitialManager->settingJson";

TEST(StartUp, AStoredAgeRequestHoldsEverythingUntilTheConfirmation) {
  TempDir folder;
  Launch launch(folder, R"({"isFirstTimeInstallGame": true})");
  // Long enough to show that start-up is really held by the request and not merely slow.
  launch.Step(30);
  const Ref<GameInitialManager> start = GameInitialManager::Instance();
  ASSERT_TRUE(IsUp(GUIName::GUI_UIDialogHandler));
  const Ref<SceneObject> confirm = Scene::Current().Find("EditorBinding_ClickConfirmBtn");
  ASSERT_TRUE(confirm);
  EXPECT_TRUE(confirm->IsActive());
  EXPECT_FALSE(start->isInitial);
  EXPECT_FALSE(IsUp(GUIName::GUI_UILoadingHandler));

  // Sets the flag directly instead of clicking the button; start-up notices it on a later step.
  start->isAgeConfirmDone = true;
  launch.Step(2);
  EXPECT_TRUE(start->isInitial);
  EXPECT_TRUE(IsUp(GUIName::GUI_UILoadingHandler));
  EXPECT_FALSE(Launch::Record().isFirstTimeInstallGame);
}

TEST(StartUp, AFreshInstallStartsAtOnceWithThePopupHostInPlace) {
  TempDir folder;
  Launch launch(folder);
  // Checked before any step, because the popup host has to exist from the launch on, though it
  // stays hidden.
  EXPECT_TRUE(UIGenericPopup::Instance);
  launch.Step(1);
  EXPECT_TRUE(GameInitialManager::Instance()->isInitial);
  EXPECT_FALSE(GameInitialManager::Instance()->errorConfig);
  EXPECT_TRUE(IsUp(GUIName::GUI_UILoadingHandler));
  EXPECT_FALSE(IsUp(GUIName::GUI_UIDialogHandler));
  EXPECT_FALSE(GUIManager::instance()->IsShowed(GUIName::GUI_UIGenericPopupHandler));
  // The loading screen has no rival to look for before a battle.
  const auto loading = GUIManager::instance()->GetGUI<UILoading>(GUIName::GUI_UILoadingHandler);
  EXPECT_FALSE(loading->m_pvpLoading->Object().IsActive());
}

// Missing settings and a JSON null are reported without an exception, while text that does not
// parse, or parses to something other than an object, logs one. All five cases still finish
// start-up.
TEST(StartUp, SettingsThatCannotBeReadStartTheRestAndSayWhy) {
  const struct {
    std::optional<std::string> json;
    int exceptions;
  } cases[] = {{std::nullopt, 0}, {"null", 0}, {"", 1}, {"{\"enable_log", 1}, {"[1]", 1}};
  for (const auto& [json, exceptions] : cases) {
    TempDir folder;
    LogCapture log;
    Launch launch(folder);
    GameInitialManager::Instance()->settingJson = json;
    launch.Step(12);
    EXPECT_TRUE(GameInitialManager::Instance()->errorConfig) << json.value_or("none");
    EXPECT_TRUE(GameInitialManager::Instance()->isInitial);
    EXPECT_EQ(log.Count(kSettingsError), 1) << json.value_or("none");
    EXPECT_EQ(log.Count("Bel GameInitialManager Exception:"), exceptions) << json.value_or("none");
  }
}

TEST(StartUp, WithAnalyticsLogsOffOnlyTheRemoteDefaultsAreLogged) {
  TempDir folder;
  LogCapture log;
  Launch launch(folder);
  const Ref<GameInitialManager> start = GameInitialManager::Instance();
  start->settingJson = R"({"enable_log_analytics": false})";
  launch.Step(12);
  EXPECT_FALSE(start->errorConfig);
  // The analytics platform may already have reported its dependencies, on its own thread.
  const int defaultsLogged = log.Count("GameInitialManager->SetDefaultValueForRemoteConfig");
  start->CheckFirebaseDependencyFinish(false);
  start->CheckFirebaseDependencyFinish(true);
  EXPECT_EQ(log.Count("GameInitialManager->SetDefaultValueForRemoteConfig"), defaultsLogged + 1);
  // The shorter prefix matches the defaults' lines too, so equal counts mean that nothing else was
  // logged under it.
  EXPECT_EQ(log.Count("GameInitialManager->"), defaultsLogged + 1);

  // Cleared first, so that the failed fetch itself has to set it again.
  start->isInitialAdsConfig = false;
  start->OnRemoteConfigFetchComplete(false);
  EXPECT_TRUE(start->isInitialAdsConfig);
}

}  // namespace
}  // namespace lumo
