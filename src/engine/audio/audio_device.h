// Plays the mixer through the default output for as long as it lives.
#pragma once

#include <cstdint>
#include <thread>

namespace lumo {

class Mixer;

/// Without an output it renders to nowhere at the same pace, so that sounds still run their course.
/// It starts SDL's audio itself. Destroy it before the run ends, and before SDL_Quit.
class AudioDevice {
 public:
  AudioDevice();
  AudioDevice(const AudioDevice&) = delete;
  AudioDevice& operator=(const AudioDevice&) = delete;
  ~AudioDevice();

  bool IsAudible() const { return m_device != 0; }

 private:
  Mixer& m_mixer;
  uint32_t m_device = 0;
  std::jthread m_silentOutput;
};

}  // namespace lumo
