/*
 * Keeps the mixer rendering, from SDL's callback if a device opens and otherwise from a thread
 * paced by the clock. The constructor opens the device, sets the mixer to the real clock and only
 * then starts either one. A device stays paused until that point, so no block is rendered before
 * the clock is set.
 */
#include "engine/audio/audio_device.h"

#include <array>
#include <chrono>
#include <cstdio>
#include <optional>

#include <SDL.h>

#include "engine/audio/mixer.h"
#include "engine/core/log.h"
#include "engine/core/stderr_to_log.h"

namespace lumo {

namespace {

constexpr const char* kSilentNotice = "lumo: There is no audio output, so the game is silent\n";

void FillDeviceBuffer(void* mixer, Uint8* buffer, int bytes) {
  static_cast<Mixer*>(mixer)->Render({reinterpret_cast<float*>(buffer), bytes / sizeof(float)});
}

SDL_AudioDeviceID OpenDevice(Mixer& mixer) {
  // The sound libraries tell the terminal of every device they try; the log keeps that.
  std::optional<StderrToLog> chatter(std::in_place, "sound library");
  const bool started = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
  const SDL_AudioSpec wanted{.freq = Mixer::kSampleRate,
                             .format = AUDIO_F32SYS,
                             .channels = Mixer::kChannels,
                             .samples = Mixer::kBlockFrames,
                             .callback = FillDeviceBuffer,
                             .userdata = &mixer};
  // Allows no change of format, so SDL converts for the device where needed and the callback still
  // gets floats.
  const SDL_AudioDeviceID device =
      started ? SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0) : 0;
  // Ends the capture before the notice below, which is meant for the terminal.
  chatter.reset();
  if (device == 0) {
    Log::Warning("There is no audio output, so the game is silent: {}", SDL_GetError());
    if (!Log::IsVerbose()) std::fputs(kSilentNotice, stderr);
    if (started) SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
  return device;
}

// Each wake is reckoned from the start, not from the last one, so late wakes do not add up.
void RenderToNowhere(std::stop_token stop, Mixer& mixer) {
  using Blocks =
      std::chrono::duration<int64_t, std::ratio<Mixer::kBlockFrames, Mixer::kSampleRate>>;
  std::array<float, Mixer::kBlockFrames * Mixer::kChannels> block;
  const auto start = std::chrono::steady_clock::now();
  for (Blocks rendered(1); !stop.stop_requested(); ++rendered) {
    mixer.Render(block);
    std::this_thread::sleep_until(start + std::chrono::round<std::chrono::microseconds>(rendered));
  }
}

}  // namespace

// OpenDevice uses m_mixer, which must therefore stay declared before m_device.
AudioDevice::AudioDevice() : m_mixer(Mixer::Current()), m_device(OpenDevice(m_mixer)) {
  m_mixer.UseRealClock(true);
  if (IsAudible()) {
    SDL_PauseAudioDevice(m_device, 0);
  } else {
    // The jthread passes its own stop token first; its destructor requests the stop and joins.
    m_silentOutput = std::jthread(RenderToNowhere, std::ref(m_mixer));
  }
}

AudioDevice::~AudioDevice() {
  if (IsAudible()) {
    SDL_CloseAudioDevice(m_device);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
  m_mixer.UseRealClock(false);
}

}  // namespace lumo
