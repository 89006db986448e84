// The log, in three levels. Any thread may write to it, except the audio thread.
#pragma once

#include <filesystem>
#include <functional>
#include <string_view>

#include <fmt/format.h>

namespace lumo {

enum class LogLevel { Info, Warning, Error };

class Log {
 public:
  using Listener = std::function<void(LogLevel, std::string_view)>;

  template <class... Args>
  static void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
  }
  template <class... Args>
  static void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
  }
  template <class... Args>
  static void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
  }
  /// Only at --verbose, for what happens too often to keep in every log, such as each press.
  template <class... Args>
  static void Detail(fmt::format_string<Args...> format, Args&&... args) {
    if (IsVerbose()) Write(LogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
  }
  static void Write(LogLevel level, std::string_view line);
  /// Whether the log is copied to the terminal.
  static bool IsVerbose();

  /// Starts `file` afresh, keeping the previous run's beside it. False if it cannot be written.
  static bool Open(const std::filesystem::path& file, bool echoToTerminal);
  static void Close();
  /// Hears every line, under the log's lock. Pass an empty function to stop.
  static void SetListener(Listener listener);
};

}  // namespace lumo
