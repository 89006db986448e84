// Keeps an exception that escapes game code from ending the frame.
#pragma once

#include <string>
#include <string_view>

namespace lumo {

class Faults {
 public:
  /// Runs `action`; whatever it throws is logged and counted. False if it threw.
  template <class Action>
  static bool Guard(std::string_view where, Action&& action) {
    try {
      action();
      return true;
    } catch (...) {
      ReportCurrent(where);
      return false;
    }
  }

  /// Logs and counts the exception being handled.
  static void ReportCurrent(std::string_view where);
  /// The number of faults in this run, and the text of the latest.
  static int Count();
  static const std::string& Last();
};

}  // namespace lumo
