/*
 * Fills audio blocks with a mix of noise and a sine, using settings that the component copies into
 * the tone's atomics. OnCreate refreshes them before the tone joins the source, so the first block
 * already has the component's values, and OnFrame repeats the copy.
 */
#include "audio/mic/procedural_audio.h"

#include <cmath>

#include "engine/audio/audio_pass_filter.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/mixer.h"
#include "engine/core/log.h"
#include "engine/object/scene_object.h"

namespace lumo {

namespace {
constexpr float kTonePi = 3.1415927f;
constexpr float kTwoPi = 6.2831855f;
}  // namespace

double ProceduralAudio::Tone::NextRandom() {
  // xorshift64*: no allocation or lock, as the audio thread needs.
  m_state ^= m_state >> 12;
  m_state ^= m_state << 25;
  m_state ^= m_state >> 27;
  // Keeps the top 53 bits, as many as a double holds exactly, so the result cannot round up to 1.
  return static_cast<double>((m_state * 0x2545F4914F6CDD1Dull) >> 11) * 0x1.0p-53;
}

void ProceduralAudio::Tone::Process(std::span<float> samples, int channels) noexcept {
  // Settings are loaded once, so each holds for the whole block even if the component changes it
  // meanwhile.
  const float rate = sampling_frequency.load(std::memory_order_relaxed);
  // The phase step for one sample, in radians: 440 Hz at 48000 gives about 0.0576.
  const float increment = frequency.load(std::memory_order_relaxed) * 2 * kTonePi / rate;
  m_increment.store(increment, std::memory_order_relaxed);
  const float noise = noiseRatio.load(std::memory_order_relaxed);
  const float bias = offset.load(std::memory_order_relaxed);
  const float level = gain.load(std::memory_order_relaxed);
  float phase = m_phase.load(std::memory_order_relaxed);
  for (size_t i = 0; i < samples.size();) {
    const double r = NextRandom();
    phase += increment;
    // Restarts rather than wraps, as the tone always has.
    if (phase > kTwoPi) phase = 0;
    // 2 * r - 1 spreads the random value over -1..1. gain scales only the sine: with a noiseRatio
    // of 0.5 and a gain of 0.05, the noise is weighted 0.5 and the sine 0.025.
    const float sample =
        noise * static_cast<float>(2 * r - 1 + bias) + (1 - noise) * level * std::sin(phase);
    samples[i] = sample;
    if (channels == 2) {
      // Both sides of a stereo pair get the same sample, and the phase steps once per pair. The
      // test keeps a block of odd length from being overrun.
      if (i + 1 < samples.size()) samples[i + 1] = sample;
      i += 2;
    } else {
      i += 1;
    }
  }
  // Carried into the next block, so the sine goes on where it stopped.
  m_phase.store(phase, std::memory_order_relaxed);
}

ProceduralAudio::ProceduralAudio() = default;

void ProceduralAudio::OnCreate() {
  // Must come before Refresh, which passes the rate on to the tone. Any rate set earlier is
  // replaced by the mixer's.
  sampling_frequency = Mixer::kSampleRate;
  Refresh();
  AudioSource* source = Object().Get<AudioSource>();
  if (!source) {
    Log::Warning("{} has no audio source to play its tone", Object().Name());
    return;
  }
  m_source = *source;
  source->AddProcessor(m_tone);
  if (auto* filter = Object().Get<AudioLowPassFilter>()) {
    lowPassFilter = *filter;
    // The filter must come after the tone in the chain, so it rejoins behind it.
    if (filter->IsEnabled()) {
      filter->SetEnabled(false);
      filter->SetEnabled(true);
    }
    filter->SetCutoffFrequency(cutOff ? cutoffOn : cutoffOff);
  }
}

void ProceduralAudio::OnFrame() {
  Refresh();
  if (lowPassFilter) lowPassFilter->SetCutoffFrequency(cutOff ? cutoffOn : cutoffOff);
}

void ProceduralAudio::OnDestroy() {
  if (m_source) m_source->RemoveProcessor(*m_tone);
}

void ProceduralAudio::Refresh() {
  m_tone->sampling_frequency = sampling_frequency;
  m_tone->noiseRatio = noiseRatio;
  m_tone->offset = offset;
  m_tone->frequency = frequency;
  m_tone->gain = gain;
}

}  // namespace lumo
