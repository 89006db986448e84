// Owns the player's record for the whole run, and opens the start-up loading screen.
#pragma once

#include <optional>

#include "app/lumo_user_data.h"
#include "app/singleton_mono.h"
#include "content/tables/song_data_table.h"

namespace lumo {

class GameInitialManager;
class InputManager;
class UserData;

class TSystemBase : public framework::SingletonMono<TSystemBase> {
 public:
  Ref<InputManager> inputManager;
  Ref<GameInitialManager> gameInitManager;

  void OnCreate() override;
};

class TSystem : public TSystemBase {
 public:
  /// The name under which the song being played is known to the sound manager.
  static constexpr const char* MAIN_SOUND_NAME = "MainGameBackgroundSound";

  /// The framework's own records; empty unless the scene sets it.
  Ref<UserData> userData;
  /// Changes stay in memory until the next pause or the quit.
  std::unique_ptr<LumoUserData> lumoUserData;
  /// The song whose sound effects the archive loader reads.
  SongDataData sessionSongData;
  bool isLoadingDone = false;

  static Ref<TSystem> instance() { return As<TSystem>(); }

  void LoadUserData();
  void SaveLumoUserData() const;
  void LoadingStartGame();
  bool IsOnline() const;

  // Start-up hooks that have no effect on this platform.
  void RequestAppTrackingTransparency() {}
  void SetUpISMetadata() {}
  void SaveUserData() {}

  void OnCreate() override;
  void OnStart() override { StartRoutine(LoadOnceOfAge()); }
  /// Keeps the analytics connection label fresh.
  void OnFrame() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override { SaveAndSchedule(); }

 private:
  Routine LoadOnceOfAge();
  void SaveAndSchedule() const;
};

}  // namespace lumo
