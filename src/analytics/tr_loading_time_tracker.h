// Writes time-stamped lines that show how long start-up steps took.
#pragma once

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

#include "app/singleton_mono.h"

namespace lumo {

/// Where the lines are shown as well as logged: the cheat panel's debug text.
/// A display that was wiped reports a new wipe flag, and is then given every line again.
class DebugTextTarget {
 public:
  virtual ~DebugTextTarget() = default;
  virtual uint32_t WipeFlag() const = 0;
  virtual void SetDebugText(const std::string& line) = 0;
};

class TR_LoadingTimeTracker : public SingletonMono<TR_LoadingTimeTracker> {
 public:
  /// The cheat panel's debug text, when the scene has one; it clears this when it goes.
  DebugTextTarget* m_debugTextRef = nullptr;

  /// "message: [seconds since start s][+seconds since the last line s]".
  void LogTimeSinceStarted(const std::string& message);
  const std::vector<std::string>& Lines() const { return m_logCache; }

  void OnCreate() override;

 private:
  using Clock = std::chrono::steady_clock;

  void LogAt(const std::string& message, Clock::time_point now);
  void DisplayDebugText(const std::string& line);

  Clock::time_point m_startedTime, m_lastTrackedTime;
  std::vector<std::string> m_logCache;
  uint32_t m_debugTextWipeFlag = 4294967295u;
};

}  // namespace lumo
