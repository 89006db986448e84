// Sums every enabled source into the stereo output.
#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/audio/command_queue.h"
#include "engine/audio/output_history.h"

namespace lumo {

class Voice;

/// One thread renders: the device's, or the main thread on a host without one. Everything else is
/// for the main thread unless it says otherwise.
class Mixer {
 public:
  static constexpr int kSampleRate = 48000;
  static constexpr int kChannels = 2;
  static constexpr int kBlockFrames = 256;

  static Mixer& Current();

  /// Fills `output` with any number of interleaved stereo frames, each finite and within -1..1.
  void Render(std::span<float> output);

  /// While paused the output is silent and every source keeps its place.
  void SetPaused(bool paused) { m_paused = paused; }
  bool IsPaused() const { return m_paused; }

  /// Seconds on a clock that the main and the audio thread share, for timing one against the other.
  /// With a device it is real time; without, the length of what has been rendered. Any thread.
  double Clock() const;
  void UseRealClock(bool real) { m_realClock = real; }

  /// The latest mixed output, for showing the music. While paused it holds what played last.
  const OutputHistory& History() const { return m_history; }

  /// Frees what the audio thread has let go of. It runs at the end of every frame.
  void Collect() { m_commands.Collect(); }

  // For sources.

  void Post(std::function<void()> command) { m_commands.Post(std::move(command)); }
  void Add(std::shared_ptr<Voice> voice);
  void Remove(const std::shared_ptr<Voice>& voice);

 private:
  using Voices = std::vector<std::shared_ptr<Voice>>;

  void SendVoices();
  void RenderBlock(std::span<float> block);

  CommandQueue m_commands;
  Voices m_voices;
  std::atomic<bool> m_paused = false;
  std::atomic<bool> m_realClock = false;
  std::atomic<int64_t> m_framesRendered = 0;
  OutputHistory m_history;

  // The audio thread's own.
  Voices m_mixedVoices;
  std::array<float, kBlockFrames * kChannels> m_scratch{};
};

}  // namespace lumo
