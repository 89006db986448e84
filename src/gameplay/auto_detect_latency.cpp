/*
 * Measures how long a short sound takes from Play to its first audible block, and averages several
 * plays. Measure arms the detector, plays the clip and waits for twice its length; the audio side
 * notes the mixer's clock and raises a flag. Both times come from that same clock. Single delays
 * are kept in milliseconds, the average in seconds.
 */
#include "gameplay/auto_detect_latency.h"

#include <numeric>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_processor.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/mixer.h"
#include "engine/core/log.h"

namespace lumo {

/// Notes when the first audible block passes. The arithmetic and the log are the main thread's.
class AutoDetectLatency::OnsetDetector : public AudioProcessor {
 public:
  // True means that there is nothing to listen for; Measure clears it to arm the detector.
  std::atomic<bool> isDetecting = true;
  std::atomic<double> endTime = 0;

  void Process(std::span<float> samples, int channels) noexcept override {
    const auto first = samples.first(samples.size() / channels);
    if (isDetecting || std::accumulate(first.begin(), first.end(), 0.0f) <= 0) return;
    // Stored before the flag is raised, so the flag never announces a time that is not there yet.
    endTime = m_mixer.Clock();
    isDetecting = true;
  }

 private:
  const Mixer& m_mixer = Mixer::Current();
};

const ResetAtEndOfRun AutoDetectLatency::resetStatics([] {
  timeLatency = 0;
  detectCompleted = false;
});

void AutoDetectLatency::GetLatency() { StartRoutine(Measure()); }

Routine AutoDetectLatency::Measure() {
  co_await Seconds(1);
  shortSound = Object().Get<AudioSource>();
  if (!shortSound || !shortSound->Clip()) co_return;
  // Added once and kept, so that measuring again does not add a second detector.
  if (!m_detector) shortSound->AddProcessor(m_detector = std::make_shared<OnsetDetector>());

  const float shortSoundLength = shortSound->Clip()->Length();
  // Leaves out the second waited above. If DETECT_TIME were 5, a sound of 0.5 seconds would be
  // played 4 times; the loop plays at least once.
  int times = static_cast<int>((DETECT_TIME - 1) / (2 * shortSoundLength));
  do {
    const double startTime = Mixer::Current().Clock();
    m_detector->isDetecting = false;
    shortSound->Play();
    co_await Seconds(2 * shortSoundLength);

    // A play that a pause held up says nothing about the audio path.
    const double delay = m_detector->endTime - startTime;
    // The exchange disarms the detector and tells whether it heard anything, so a silent play
    // records nothing.
    if (m_detector->isDetecting.exchange(true) && delay >= 0 && delay < 2 * shortSoundLength) {
      RecordDelay(static_cast<float>(delay * 1000));
    }
  } while (--times >= 1);
  detectCompleted = true;
  Log::Info("Latency: {}", timeLatency.load());
}

void AutoDetectLatency::RecordDelay(float milliseconds) {
  delayTimes.push_back(milliseconds);
  Log::Info("Delay {}: {}", delayTimes.size(), milliseconds / 1000);
  // Delays of 40 and 60 give 0.05.
  timeLatency =
      std::accumulate(delayTimes.begin(), delayTimes.end(), 0.0f) / delayTimes.size() / 1000;
}

}  // namespace lumo
