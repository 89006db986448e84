// Holds start-up at the age confirmation, reads the build settings and starts the services.
#pragma once

#include <optional>

#include "app/initial_setting_data.h"
#include "app/singleton_mono.h"

namespace lumo {

class GameInitialManager : public SingletonMono<GameInitialManager> {
 public:
  /// The text of the build settings.
  std::optional<std::string> settingJson;
  /// Empty until InitAllGameServices has read it.
  std::optional<InitialSettingData> initSettingData;
  /// No build settings could be read, so the services that need them never start.
  bool errorConfig = false;
  bool isInitial = false;
  bool isAgeConfirmDone = false;
  /// Set once a remote-configuration fetch has completed and the ad settings have been read.
  bool isInitialAdsConfig = false;

  const std::optional<InitialSettingData>& InitSettingData() const { return initSettingData; }
  bool IsCanShowLog() const { return !initSettingData || initSettingData->enable_log_analytics; }
  void ShowLog(std::string_view text) const;
  void InitAllGameServices();

  /// True when the analytics SDK's dependencies are available.
  void CheckFirebaseDependencyFinish(bool available);
  void SetDefaultValueForRemoteConfig();
  /// Runs on every completed fetch, whether or not it succeeded.
  void OnRemoteConfigFetchComplete(bool succeeded);

  void OnStart() override { StartRoutine(InitOnceOfAge()); }
  void OnEnable() override;
  void OnDisable() override;

 private:
  Routine InitOnceOfAge();
  void ReadSettings();
  Routine RoutineInitService();
  void InitialService();
};

}  // namespace lumo
