// Keeps an exception that escapes game code from ending the frame.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace lumo {

/// The run cannot go on, as when a file that a person edits cannot be used. Guard lets it through,
/// so that the program ends with its message.
struct FatalError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

class Faults {
 public:
  /// Runs `action`; whatever it throws is logged and counted. False if it threw.
  template <class Action>
  static bool Guard(std::string_view where, Action&& action) {
    try {
      action();
      return true;
    } catch (const FatalError&) {
      throw;
    } catch (...) {
      ReportCurrent(where);
      return false;
    }
  }

  /// Logs `line` as an error and throws it as a FatalError.
  [[noreturn]] static void Fatal(const std::string& line);
  /// Logs and counts the exception being handled.
  static void ReportCurrent(std::string_view where);
  /// The number of faults in this run, and the text of the latest.
  static int Count();
  static const std::string& Last();
};

}  // namespace lumo
