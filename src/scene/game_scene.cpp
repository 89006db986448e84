/*
 * Assembles the whole scene from the setup functions of the other areas. Settings are checked
 * first, then the system and service objects are created, and the stage, cheat panel and screens
 * come last. Later steps take references to what earlier ones made, so the order matters.
 */
#include "scene/game_scene.h"

#include "app/do_on_main_thread.h"
#include "app/download_file_util.h"
#include "app/game_initial_manager.h"
#include "app/input_manager.h"
#include "app/message_bus.h"
#include "app/notifications/notification_manager.h"
#include "app/t_system.h"
#include "engine/core/record.h"
#include "engine/io/assets.h"
#include "engine/io/settings.h"
#include "gameplay/game_play_constant.h"
#include "scene/ads_setup.h"
#include "scene/analytics_setup.h"
#include "scene/connectivity_setup.h"
#include "scene/screens/cheat_template.h"
#include "scene/screens/screen_setup.h"
#include "scene/settings_check.h"
#include "scene/sound_setup.h"
#include "scene/stage/stage_setup.h"
#include "scene/table_setup.h"

namespace lumo {
namespace {

// Reads the gameplay settings into the new component and returns a reference to it, which the
// stage is then built from.
const GamePlayConstant& AddConstants(SceneObject& object) {
  auto& constants = object.Add<GamePlayConstant>();
  FromJson(Settings::Get("gameplay"), constants);
  return constants;
}

}  // namespace

void BuildGameScene(Scene& scene) {
  // Runs before any object is added, since nearly every step below reads Settings.
  CheckSettings();
  auto& system = scene.AddRoot("TSystem").Add<TSystem>();
  system.inputManager = system.Object().Add<InputManager>();
  system.gameInitManager = scene.AddRoot("GameInitialManager").Add<GameInitialManager>();
  system.gameInitManager->settingJson = Assets::Text("BuildGame/BuildSetting.json");

  scene.AddRoot("DoOnMainThread").Add<DoOnMainThread>();
  scene.AddRoot("MessageBus").Add<MessageBus>();
  scene.AddRoot("DownloadFileUtil").Add<DownloadFileUtil>();
  scene.AddRoot("NotificationManager").Add<NotificationManager>();
  AddAnalytics(scene);
  // The argument is evaluated first, so the monitor already has its targets and timings when the
  // ads begin to follow it.
  AddAds(scene, AddConnectivityMonitor(scene.AddRoot("Connectivity")));
  AddConfigManager(scene.AddRoot("ConfigManager"));
  AddSoundManager(scene.AddRoot("SoundManager"));

  BuildStage(scene, AddConstants(scene.AddRoot("GamePlayConstant")));
  BuildCheatPanel(scene);
  AddScreens(scene.AddRoot("GUIManager"));
}

}  // namespace lumo
