// A decoded sound, mono or stereo. It never changes, so any thread may read it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <stdexcept>
#include <string_view>
#include <vector>

namespace lumo {

struct AudioError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

class AudioClip;
using AudioClipPtr = std::shared_ptr<AudioClip>;

class AudioClip {
 public:
  /// Ten minutes of stereo at 48 kHz.
  static constexpr size_t kMaxSamples = size_t{10} * 60 * 48000 * 2;

  /// `samples` are interleaved. Throws AudioError on a layout that cannot be played.
  AudioClip(std::vector<int16_t> samples, int channels, int sampleRate);

  /// MP3, Ogg (every stream of a chain) or WAV, told apart by content; a sound file of another
  /// kind is refused with its format's name. Throws AudioError if the sound is damaged at its
  /// start, empty or too long; what is not audio further into an MP3 is skipped, and a damaged
  /// later stream of an Ogg ends it, each with a warning. Any thread may decode, and decodes do
  /// not wait for one another.
  static AudioClipPtr Decode(std::string_view bytes, size_t maxSamples = kMaxSamples);
  /// Null, with a warning, if the file is missing or cannot be decoded.
  static AudioClipPtr Load(const std::filesystem::path& file);

  int Channels() const { return m_channels; }
  int SampleRate() const { return m_sampleRate; }
  size_t Frames() const { return m_samples.size() / m_channels; }
  /// In seconds.
  float Length() const { return static_cast<float>(static_cast<double>(Frames()) / m_sampleRate); }
  std::span<const int16_t> Samples() const { return m_samples; }
  /// False for an MP3 without its encoder's delay tag (LAME's), which starts late by that delay.
  bool StartsOnTime() const { return m_startsOnTime; }

 private:
  std::vector<int16_t> m_samples;
  int m_channels;
  int m_sampleRate;
  bool m_startsOnTime = true;
};

}  // namespace lumo
