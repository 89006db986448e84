// What the listener hears, as loudness per frequency band: for stage dressing that moves with the
// music.
#pragma once

#include <array>
#include <memory>

#include "engine/audio/output_history.h"

namespace lumo {

/// A rectangular window over the mixer's last OutputHistory::kFrames samples of the left channel.
/// Band i is centred on i x (sample rate / kFrames) Hz, lowest first. A sine of amplitude a that
/// sits on a band's centre reads a there.
class ListenerSpectrum {
 public:
  static constexpr int kBands = OutputHistory::kFrames / 2;
  using Bands = std::array<float, kBands>;

  ListenerSpectrum();
  ~ListenerSpectrum();
  ListenerSpectrum(const ListenerSpectrum&) = delete;
  ListenerSpectrum& operator=(const ListenerSpectrum&) = delete;

  /// Main thread.
  void Read(Bands& bands);
  /// The centre of band i, in Hz.
  static float BandHertz(int band);

 private:
  struct Plan;
  std::unique_ptr<Plan> m_plan;
};

}  // namespace lumo
