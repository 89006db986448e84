// One switch for the developer log, and the one call that writes through it.
#pragma once

#include <string_view>

namespace lumo {

class Development {
 public:
  /// The platform's kinds of log line.
  enum LogType { Error = 0, Assert = 1, Warning = 2, Message = 3, Exception = 4 };

  static inline bool isActiveLog = true;

  static void SetActiveLog(bool isActive) { isActiveLog = isActive; }
  /// Nothing while the switch is off; an assertion writes nothing either.
  static void Log(std::string_view s, int type = Message);
};

}  // namespace lumo
