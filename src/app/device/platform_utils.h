// Which platform the game runs on, for the branches where the services differ.
#pragma once

#include "engine/host/application.h"

namespace lumo {

struct PlatformUtils {
  static bool IsAndroid() { return Application::GetPlatform() == Platform::Android; }
  static bool IsIOS() { return Application::GetPlatform() == Platform::IOS; }
  static bool IsEditor() { return Application::GetPlatform() == Platform::Editor; }
};

}  // namespace lumo
