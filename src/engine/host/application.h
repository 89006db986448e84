// The running program: what it is, where it runs, and its life cycle.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace lumo {

enum class Platform { Android, IOS, Other, Editor };

enum class PauseReason { Background, FullScreenAd };

class Application {
 public:
  static Platform GetPlatform();
  static void SetPlatform(Platform platform);
  /// True unless there is a window.
  static bool IsHeadless();

  static std::string Version();
  static std::string Identifier();
  static std::string ProductName();

  /// Frames a second; 0 or less follows the display.
  static int TargetFrameRate();
  static void SetTargetFrameRate(int rate);

  /// The application is paused while any reason holds. When that changes, the audio stops or goes
  /// on, and the focus and pause hooks run before this returns; pausing then flushes preferences.
  static void SetPaused(PauseReason reason, bool paused);
  static bool IsPaused();
  static bool IsPausedFor(PauseReason reason);

  /// Ends the program after this frame.
  static void Quit();
  static bool IsQuitting();

  /// Opens an http(s) address in the browser, and refuses any other. Headless, it only records it.
  static bool OpenUrl(std::string_view url);
  static const std::vector<std::string>& OpenedUrls();

  /// For the window host: leaves headless mode.
  static void AttachWindow();
};

}  // namespace lumo
