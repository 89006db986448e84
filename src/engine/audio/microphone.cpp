/*
 * Records through SDL: its callback writes into a recording's ring on the capture thread, while
 * clips and live players read from that ring without a lock. The count of frames written is what
 * ties the two sides together, as it is published after the samples it covers. Start and End keep
 * the open devices in a map that lasts for the run, and a device has to be closed before its
 * recording may go.
 */
#include "engine/audio/microphone.h"

#include <algorithm>
#include <cmath>
#include <map>

#include <SDL.h>

#include "engine/audio/mixer.h"
#include "engine/core/log.h"
#include "engine/core/run.h"

namespace lumo {

namespace {

struct OpenDevice {
  SDL_AudioDeviceID id = 0;
  // The callback holds only a raw pointer, so this share keeps the recording alive while the
  // device is open.
  std::shared_ptr<MicrophoneRecording> recording;
};

/// Closes what is still open when the run ends.
struct OpenDevices {
  ~OpenDevices() {
    // The map is destroyed after this body, so the recordings outlive their callbacks.
    for (auto& [name, device] : open) SDL_CloseAudioDevice(device.id);
  }
  std::map<std::string, OpenDevice, std::less<>> open;
};

void Capture(void* recording, Uint8* buffer, int bytes) {
  static_cast<MicrophoneRecording*>(recording)->Write(reinterpret_cast<const float*>(buffer),
                                                      bytes / sizeof(float));
}

class LiveProcessor : public AudioProcessor {
 public:
  explicit LiveProcessor(const MicrophoneRecording& recording)
      : m_recording(recording),
        m_step(static_cast<double>(recording.Frequency()) / Mixer::kSampleRate) {}

  void Process(std::span<float> samples, int channels) noexcept override {
    // At 48000 Hz the lag is 4800 frames, and the position jumps once it is more than 19200
    // behind.
    const double lag = 0.1 * m_recording.Frequency();
    const auto written = static_cast<double>(m_recording.Written());
    // Keeps a tenth of a second behind the writer, and jumps back to that if it drifts.
    if (m_position > written || written - m_position > 4 * lag)
      m_position = std::max(0.0, written - lag);
    for (size_t frame = 0; frame < samples.size() / channels; ++frame) {
      const auto whole = static_cast<size_t>(m_position);
      const auto part = static_cast<float>(m_position - static_cast<double>(whole));
      const float a = m_recording.At(whole);
      // Interpolating needs the following frame too. Without it the output is silent and the
      // position holds still, so the player waits for the writer.
      const float value = m_position + 1 < written ? a + (m_recording.At(whole + 1) - a) * part : 0;
      for (int c = 0; c < channels; ++c) samples[frame * channels + c] = value;
      if (m_position + 1 < written) m_position += m_step;
    }
  }

 private:
  const MicrophoneRecording& m_recording;
  double m_step;
  double m_position = 0;
};

/// The live player keeps the recording alive.
struct OwningLiveProcessor : LiveProcessor {
  // The base is initialised first, so it takes its reference before the pointer is moved from. The
  // recording itself stays where it is.
  explicit OwningLiveProcessor(std::shared_ptr<const MicrophoneRecording> owned)
      : LiveProcessor(*owned), recording(std::move(owned)) {}
  std::shared_ptr<const MicrophoneRecording> recording;
};

std::string DefaultName() {
  const char* name = SDL_GetNumAudioDevices(1) > 0 ? SDL_GetAudioDeviceName(0, 1) : nullptr;
  return name ? name : "";
}

}  // namespace

// Both factors are at least 1, so the ring is never empty and the modulo by its size is defined.
MicrophoneRecording::MicrophoneRecording(int seconds, int frequency, bool loop)
    : m_ring(static_cast<size_t>(std::max(seconds, 1)) * std::max(frequency, 1)),
      m_frequency(std::max(frequency, 1)),
      m_loop(loop) {}

void MicrophoneRecording::Write(const float* samples, size_t count) {
  // Relaxed is enough here, as only the writing side changes the count.
  size_t written = m_written.load(std::memory_order_relaxed);
  for (size_t i = 0; i < count; ++i, ++written) {
    if (!m_loop && written >= m_ring.size()) break;
    m_ring[written % m_ring.size()] = std::clamp(samples[i], -1.0f, 1.0f);
  }
  // Pairs with the acquire in Written: a reader that sees this count also sees the samples stored
  // before it.
  m_written.store(written, std::memory_order_release);
}

float MicrophoneRecording::At(size_t frame) const {
  const size_t written = Written();
  // The second test rejects frames that were overwritten: a ring of 100 with 150 written still
  // holds frames 50 to 149.
  if (frame >= written || written - frame > m_ring.size()) return 0;
  return m_ring[frame % m_ring.size()];
}

AudioClipPtr MicrophoneRecording::ToClip() const {
  const size_t written = Written();
  if (written == 0) return nullptr;
  const size_t count = std::min(written, m_ring.size());
  std::vector<int16_t> samples(count);
  for (size_t i = 0; i < count; ++i)
    samples[i] = static_cast<int16_t>(std::lround(At(written - count + i) * 32767));
  return std::make_shared<AudioClip>(std::move(samples), 1, m_frequency);
}

std::shared_ptr<AudioProcessor> MicrophoneRecording::LivePlayer() const {
  return std::make_shared<OwningLiveProcessor>(shared_from_this());
}

std::vector<std::string> Microphone::Devices() {
  std::vector<std::string> names;
  // Only the host starts the platform's audio, so a headless run has no devices.
  if (!SDL_WasInit(SDL_INIT_AUDIO)) return names;
  for (int i = 0; i < SDL_GetNumAudioDevices(1); ++i)
    if (const char* name = SDL_GetAudioDeviceName(i, 1)) names.emplace_back(name);
  return names;
}

void Microphone::GetDeviceCaps(std::string_view /*device*/, int& minFreq, int& maxFreq) {
  // The platform converts any rate asked for.
  minFreq = 0;
  maxFreq = 0;
}

std::shared_ptr<MicrophoneRecording> Microphone::Start(std::string_view device, bool loop,
                                                       int lengthSec, int frequency) {
  if (!SDL_WasInit(SDL_INIT_AUDIO)) {
    Log::Warning("There is no microphone to record from");
    return nullptr;
  }
  // Closes an earlier recording under the same name, whose map entry would otherwise be
  // overwritten with its device still open.
  End(device);
  auto recording = std::make_shared<MicrophoneRecording>(lengthSec, frequency, loop);
  const std::string name = device.empty() ? DefaultName() : std::string(device);
  const SDL_AudioSpec wanted{.freq = recording->Frequency(),
                             .format = AUDIO_F32SYS,
                             .channels = 1,
                             .samples = 512,
                             .callback = Capture,
                             .userdata = recording.get()};
  // The final 0 allows no changes to the format, so SDL converts and Capture gets mono floats at
  // the recording's rate.
  const SDL_AudioDeviceID id =
      SDL_OpenAudioDevice(name.empty() ? nullptr : name.c_str(), 1, &wanted, nullptr, 0);
  if (id == 0) {
    Log::Warning("The microphone \"{}\" cannot be opened: {}", name, SDL_GetError());
    return nullptr;
  }
  // The key is the name as the caller gave it, so End with an empty name finds the default device
  // again.
  PerRun<OpenDevices>().open[std::string(device)] = {id, recording};
  // SDL opens devices paused, so capture starts only here.
  SDL_PauseAudioDevice(id, 0);
  return recording;
}

bool Microphone::IsRecording(std::string_view device) {
  // Stays true until End, even when a ring that does not loop is full.
  return PerRun<OpenDevices>().open.contains(device);
}

void Microphone::End(std::string_view device) {
  auto& open = PerRun<OpenDevices>().open;
  const auto found = open.find(device);
  if (found == open.end()) return;
  // Closing waits for the capture callback, so the recording is no longer written after this.
  SDL_CloseAudioDevice(found->second.id);
  // Gives up only the map's share, so a caller that kept the recording can still make a clip of
  // it.
  open.erase(found);
}

}  // namespace lumo
