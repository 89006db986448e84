// Synthesises a noisy sine tone on the audio thread, through a low-pass filter on the same
// object whose cutoff switches between two values.
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <span>

#include "engine/audio/audio_processor.h"
#include "engine/object/component.h"

namespace lumo {

class AudioLowPassFilter;
class AudioSource;

class ProceduralAudio : public Component {
 public:
  /// The sample callback. It reads the tone's settings from atomics, which the component
  /// refreshes every frame, and alone owns the phase.
  class Tone : public AudioProcessor {
   public:
    std::atomic<float> sampling_frequency = 48000;
    std::atomic<float> noiseRatio = 0.5f;
    std::atomic<float> offset = 0;
    std::atomic<float> frequency = 440;
    std::atomic<float> gain = 0.05f;

    void Process(std::span<float> samples, int channels) noexcept override;

    float Increment() const { return m_increment.load(std::memory_order_relaxed); }
    float Phase() const { return m_phase.load(std::memory_order_relaxed); }

   private:
    /// Uniform in [0, 1).
    double NextRandom();

    std::atomic<float> m_increment = 0;
    std::atomic<float> m_phase = 0;
    uint64_t m_state = 0x9E3779B97F4A7C15ull;
  };

  ProceduralAudio();

  float sampling_frequency = 48000;
  float noiseRatio = 0.5f;
  float offset = 0;
  float cutoffOn = 800;
  float cutoffOff = 100;
  bool cutOff = false;
  float frequency = 440;
  float gain = 0.05f;

  const std::shared_ptr<Tone>& GetTone() const { return m_tone; }

  void OnCreate() override;
  void OnFrame() override;
  void OnDestroy() override;

 private:
  void Refresh();

  std::shared_ptr<Tone> m_tone = std::make_shared<Tone>();
  Ref<AudioSource> m_source;
  Ref<AudioLowPassFilter> lowPassFilter;
};

}  // namespace lumo
