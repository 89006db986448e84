#include "engine/audio/audio_clip.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <mutex>

#include <sndfile.h>

#include "engine/core/log.h"
#include "engine/io/files.h"

namespace lumo {

namespace {

constexpr int kMaxSampleRate = 192000;

/// Lets libsndfile read from memory.
struct MemoryFile {
  std::string_view bytes;
  sf_count_t position = 0;

  static MemoryFile& Of(void* file) { return *static_cast<MemoryFile*>(file); }
  static sf_count_t Size(void* file) { return std::ssize(Of(file).bytes); }
  static sf_count_t Tell(void* file) { return Of(file).position; }
  static sf_count_t Seek(sf_count_t offset, int from, void* file) {
    const sf_count_t base = from == SEEK_SET ? 0 : from == SEEK_CUR ? Tell(file) : Size(file);
    return Of(file).position = base + std::clamp(offset, -base, Size(file) - base);
  }
  static sf_count_t Read(void* to, sf_count_t count, void* file) {
    const sf_count_t copied = Of(file).bytes.copy(static_cast<char*>(to), count, Tell(file));
    Of(file).position += copied;
    return copied;
  }
};

using SoundFile = std::unique_ptr<SNDFILE, decltype(&sf_close)>;

SoundFile Open(MemoryFile& memory, SF_INFO& info) {
  // Opening writes to the library's process-wide error state.
  static std::mutex opening;
  const std::lock_guard lock(opening);
  SF_VIRTUAL_IO io{MemoryFile::Size, MemoryFile::Seek, MemoryFile::Read, nullptr, MemoryFile::Tell};
  SoundFile file(sf_open_virtual(&io, SFM_READ, &info, &memory), sf_close);
  if (!file) throw AudioError(fmt::format("Not a sound: {}", sf_strerror(nullptr)));
  return file;
}

// Lossy formats overshoot full scale, and a floating-point WAV can hold anything at all.
int16_t Quantise(float sample) {
  const float scaled = sample * 32768;
  if (scaled >= INT16_MAX) return INT16_MAX;
  if (scaled >= 0) return static_cast<int16_t>(scaled + 0.5f);
  if (scaled > INT16_MIN) return static_cast<int16_t>(scaled - 0.5f);
  return std::isnan(scaled) ? 0 : INT16_MIN;
}

void CheckLayout(int channels, int sampleRate) {
  if (channels < 1 || channels > 2) throw AudioError("The sound is neither mono nor stereo");
  if (sampleRate < 1 || sampleRate > kMaxSampleRate) throw AudioError("Unsupported sample rate");
}

}  // namespace

AudioClip::AudioClip(std::vector<int16_t> samples, int channels, int sampleRate)
    : m_samples(std::move(samples)), m_channels(channels), m_sampleRate(sampleRate) {
  CheckLayout(channels, sampleRate);
  if (Frames() == 0) throw AudioError("The sound is empty");
}

AudioClipPtr AudioClip::Decode(std::string_view bytes, size_t maxSamples) {
  MemoryFile memory{bytes};
  SF_INFO info{};
  const SoundFile file = Open(memory, info);
  CheckLayout(info.channels, info.samplerate);

  // The declared length is only a hint: it may be missing, estimated or false.
  std::vector<int16_t> samples;
  if (static_cast<size_t>(info.frames) <= maxSamples / info.channels) {
    samples.reserve(info.frames * info.channels);
  }
  std::array<float, 8192> chunk;
  for (sf_count_t count; (count = sf_read_float(file.get(), chunk.data(), chunk.size())) > 0;) {
    if (samples.size() + count > maxSamples) throw AudioError("The sound is too long");
    samples.resize(samples.size() + count);
    std::transform(chunk.data(), chunk.data() + count, &samples[samples.size() - count], Quantise);
  }
  return std::make_shared<AudioClip>(std::move(samples), info.channels, info.samplerate);
}

AudioClipPtr AudioClip::Load(const std::filesystem::path& file) try {
  const auto bytes = files::Read(file);
  if (!bytes) throw AudioError("Cannot read the file");
  return Decode(*bytes);
} catch (const AudioError& error) {
  Log::Warning("Cannot load {}: {}", file.string(), error.what());
  return nullptr;
}

}  // namespace lumo
