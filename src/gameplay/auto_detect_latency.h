// Measures how long a sound takes from the request to play it to its first samples in the mixer.
#pragma once

#include <atomic>
#include <memory>
#include <vector>

#include "app/singleton_mono.h"
#include "engine/core/run.h"

namespace lumo {

class AudioSource;

/// Its object carries a muted source whose clip starts with positive samples.
class AutoDetectLatency : public SingletonMono<AutoDetectLatency> {
 public:
  static constexpr float DETECT_TIME = 3;
  /// The mean of the delays measured so far, in seconds.
  static inline std::atomic<float> timeLatency = 0;

  static bool isDetectCompleted() { return detectCompleted; }
  void GetLatency();

  void OnStart() override { GetLatency(); }

 private:
  class OnsetDetector;

  Routine Measure();
  void RecordDelay(float milliseconds);

  static inline bool detectCompleted = false;
  static const ResetAtEndOfRun resetStatics;

  Ref<AudioSource> shortSound;
  std::vector<float> delayTimes;
  std::shared_ptr<OnsetDetector> m_detector;
};

}  // namespace lumo
