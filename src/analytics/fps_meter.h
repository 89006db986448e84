// Measures the frame rate while a caller lets it count: the lowest, highest and average rates.
#pragma once

#include <cstdint>
#include <string>

#include "engine/object/component.h"
#include "engine/object/routine.h"

namespace lumo {

/// The two frame-rate reporters share this measurement; each reports in its own way.
class FPSMeter : public Component {
 public:
  enum class State { Started = 0, Paused = 1, Stoped = 2 };

  bool enableDebug = false;
  float MinFPS = 0, MaxFPS = 0, AvgFPS = 0, LastSecondFPS = 0;
  int32_t TotalMemory = 0;
  int64_t AllocatedMemory = 0;
  State state = State::Started;

  /// Restarts the measurement after a second of game time.
  virtual void StartCounting();
  void PauseCounting() { state = State::Paused; }
  void ResumeCounting() { state = State::Started; }
  /// Ends the count at its next step, and reports if asked to.
  void StopCounting(bool logEvent);
  void SetDebuggable(bool value) { enableDebug = value; }
  virtual void LogEvent() = 0;

  /// Bytes in the largest unit that leaves at least 1, with three decimals: "1.500KB".
  static std::string FormatSize(int64_t bytes);

  void OnCreate() override;
  void OnOverlay() override;

 protected:
  /// After every full second of frames.
  virtual void OnWindow() {}

 private:
  Routine Count();

  RoutineHandle m_counting;
};

}  // namespace lumo
