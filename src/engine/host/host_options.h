// How a host is to be started.
#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

#include "engine/host/application.h"
#include "engine/host/screen.h"

namespace lumo {

struct HostOptions {
  static constexpr glm::ivec2 kDesignSize{540, 960};

  /// Empty is "lumo" in the user's data folder.
  std::filesystem::path dataDir;
  /// Empty is "assets" beside the executable.
  std::filesystem::path assetsDir;
  /// Nothing is the design size, or as much of it as fits the display.
  std::optional<glm::ivec2> size;
  SafeInsets safeArea;
  Platform platform = Platform::Android;
  bool offline = false;
  /// Copies the log to the terminal.
  bool verbose = false;

  /// Reads "540x960". Throws, saying what is wanted, on anything else.
  static glm::ivec2 ParseSize(std::string_view text);
};

}  // namespace lumo
