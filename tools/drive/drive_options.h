// How a driven run is launched.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/date_time.h"
#include "engine/host/host_options.h"

namespace lumo {

class Scene;

struct DriveOptions {
  /// With no data folder, the run gets a temporary one.
  HostOptions host;
  int fps = 60;
  uint64_t seed = 1;
  /// The local time at launch.
  DateTime now = DateTime::FromParts(2027, 3, 1, 9);
  bool adsFill = true;
  /// Text preferences, stored before the first launch.
  std::vector<std::pair<std::string, std::string>> preferences;
  /// Keeps the mixer's output, for Driver::Audio.
  bool recordAudio = false;
  /// Runs at every launch before the scene is built: the place for Settings::Override.
  std::function<void()> prepare;
  /// Builds this in place of the game.
  std::function<void(Scene&)> scene;
  /// Runs after every frame: the place for checks that must hold throughout.
  std::function<void()> afterFrame;
};

}  // namespace lumo
