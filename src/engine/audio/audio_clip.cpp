#include "engine/audio/audio_clip.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <mutex>
#include <optional>

#include <mpg123.h>
#include <ogg/ogg.h>
#include <sndfile.h>
#include <vorbis/codec.h>

#include "engine/core/log.h"
#include "engine/io/files.h"

namespace lumo {

namespace {

constexpr int kMaxSampleRate = 192000;

void CheckLayout(int channels, long sampleRate) {
  if (channels < 1 || channels > 2) throw AudioError("The sound is neither mono nor stereo");
  if (sampleRate < 1 || sampleRate > kMaxSampleRate) throw AudioError("Unsupported sample rate");
}

/// A file in memory, read as a header of our own followed by bytes of the original.
struct MemoryFile {
  std::string head;
  std::string_view body;
  int64_t position = 0;

  int64_t Size() const { return std::ssize(head) + std::ssize(body); }
  /// -1, and the position unchanged, for a place outside the file.
  int64_t Seek(int64_t offset, int from) {
    const int64_t base = from == SEEK_SET ? 0 : from == SEEK_CUR ? position : Size();
    if (offset < -base || offset > Size() - base) return -1;
    return position = base + offset;
  }
  int64_t Read(void* to, int64_t count) {
    char* out = static_cast<char*>(to);
    int64_t copied = 0;
    if (position < std::ssize(head)) {
      copied = static_cast<int64_t>(head.copy(out, count, position));
    }
    if (copied < count && position + copied >= std::ssize(head)) {
      const size_t from = position + copied - head.size();
      if (from < body.size())
        copied += static_cast<int64_t>(body.copy(out + copied, count - copied, from));
    }
    position += copied;
    return copied;
  }
};

// ---- WAV

/// A WAV file as the sound library is to see it: its format chunk and its data chunk, with sizes
/// that fit. The library believes the sizes of the other chunks, and loops for ever on some.
class WavChunks {
 public:
  explicit WavChunks(std::string_view bytes)
      : m_bytes(bytes), m_bigEndian(bytes.starts_with("RIFX")) {}

  MemoryFile Checked() const {
    std::optional<std::string_view> format;
    for (size_t at = 12; at + 8 <= m_bytes.size();) {
      const std::string_view id = m_bytes.substr(at, 4);
      const uint32_t size = Number(at + 4);
      at += 8;
      const size_t left = m_bytes.size() - at;
      if (id == "data") {
        if (!format) throw AudioError("The WAV file has no format before its data");
        // A writer that could not go back to it leaves the size at 0 or too large.
        return Canonical(*format, m_bytes.substr(at, size == 0 || size > left ? left : size));
      }
      if (size > left)
        throw AudioError(fmt::format("The WAV file's {} chunk runs past its end", Named(id)));
      const std::string_view content = m_bytes.substr(at, size);
      if (id == "fmt ") {
        if (size < 16) throw AudioError("The WAV file's format chunk is too short");
        format = content;
      } else if (id == "LIST") {
        CheckList(content);
      }
      at += size;
      // Chunks are padded to an even size, though some writers forget it.
      if (size % 2 == 1 && at < m_bytes.size() && m_bytes[at] == '\0') ++at;
    }
    throw AudioError("The WAV file has no data");
  }

 private:
  uint32_t Number(size_t at) const {
    uint32_t value = 0;
    for (int i = 0; i < 4; ++i) {
      const auto byte = static_cast<uint8_t>(m_bytes[at + (m_bigEndian ? i : 3 - i)]);
      value = value << 8 | byte;
    }
    return value;
  }

  std::string Bytes(uint32_t value) const {
    std::string text(4, '\0');
    for (int i = 0; i < 4; ++i) text[m_bigEndian ? 3 - i : i] = static_cast<char>(value >> 8 * i);
    return text;
  }

  static std::string Named(std::string_view id) {
    const bool printable = std::ranges::all_of(id, [](char c) { return c >= ' ' && c <= '~'; });
    return printable ? fmt::format("\"{}\"", id) : "unnamed";
  }

  /// A list holds its kind, then chunks of its own. A few bytes left over at its end are padding.
  void CheckList(std::string_view list) const {
    const WavChunks inner(list, m_bigEndian);
    for (size_t at = 4; at + 8 <= list.size();) {
      const uint32_t size = inner.Number(at + 4);
      if (size > list.size() - at - 8) {
        throw AudioError(
            fmt::format("The WAV file's {} chunk runs past its list", Named(list.substr(at, 4))));
      }
      at += 8 + size;
      if (size % 2 == 1 && at < list.size() && list[at] == '\0') ++at;
    }
  }

  WavChunks(std::string_view bytes, bool bigEndian) : m_bytes(bytes), m_bigEndian(bigEndian) {}

  MemoryFile Canonical(std::string_view format, std::string_view data) const {
    const size_t padded = format.size() + format.size() % 2;
    const size_t riffSize = 4 + 8 + padded + 8 + data.size();
    if (riffSize > UINT32_MAX) throw AudioError("The sound is too long");
    std::string head = std::string(m_bigEndian ? "RIFX" : "RIFF") + Bytes(riffSize) + "WAVEfmt " +
                       Bytes(format.size()) + std::string(format);
    head.resize(head.size() + format.size() % 2, '\0');
    head += "data" + Bytes(data.size());
    return {std::move(head), data};
  }

  std::string_view m_bytes;
  bool m_bigEndian;
};

// ---- Ogg

/// The sound library does not free what it set up for a Vorbis stream whose headers it cannot read,
/// so they are read here first.
class VorbisHeaders {
 public:
  VorbisHeaders() {
    ogg_sync_init(&m_sync);
    vorbis_info_init(&m_info);
    vorbis_comment_init(&m_comment);
  }
  VorbisHeaders(const VorbisHeaders&) = delete;
  ~VorbisHeaders() {
    if (m_streaming) ogg_stream_clear(&m_stream);
    vorbis_comment_clear(&m_comment);
    vorbis_info_clear(&m_info);
    ogg_sync_clear(&m_sync);
  }

  /// Throws unless the first stream's three headers can be read. A stream of another codec passes.
  void Check(std::string_view bytes) {
    constexpr size_t kFeed = 65536;
    int headers = 0;
    for (size_t fed = 0; headers < 3;) {
      ogg_page page;
      const int found = ogg_sync_pageout(&m_sync, &page);
      if (found < 0) continue;
      if (found == 0) {
        if (fed == bytes.size()) break;
        const size_t count = std::min(kFeed, bytes.size() - fed);
        char* buffer = ogg_sync_buffer(&m_sync, static_cast<long>(count));
        if (!buffer) throw AudioError("The Ogg file cannot be read");
        std::memcpy(buffer, bytes.data() + fed, count);
        ogg_sync_wrote(&m_sync, static_cast<long>(count));
        fed += count;
        continue;
      }
      if (!m_streaming) m_streaming = ogg_stream_init(&m_stream, ogg_page_serialno(&page)) == 0;
      // A page of another stream is not this one's business.
      if (!m_streaming || ogg_stream_pagein(&m_stream, &page) != 0) continue;
      for (ogg_packet packet; headers < 3;) {
        const int out = ogg_stream_packetout(&m_stream, &packet);
        if (out == 0) break;
        if (out < 0) continue;
        const bool vorbis = packet.bytes >= 7 && std::memcmp(packet.packet, "\x01vorbis", 7) == 0;
        if (headers == 0 && !vorbis) return;
        if (vorbis_synthesis_headerin(&m_info, &m_comment, &packet) != 0) {
          throw AudioError("The Ogg file's Vorbis headers are damaged");
        }
        ++headers;
      }
    }
    if (headers < 3) throw AudioError("The Ogg file's Vorbis headers are missing");
  }

 private:
  ogg_sync_state m_sync;
  ogg_stream_state m_stream;
  bool m_streaming = false;
  vorbis_info m_info;
  vorbis_comment m_comment;
};

// ---- Ogg and WAV, through libsndfile

struct SoundFileIo {
  static MemoryFile& Of(void* file) { return *static_cast<MemoryFile*>(file); }
  static sf_count_t Size(void* file) { return Of(file).Size(); }
  static sf_count_t Tell(void* file) { return Of(file).position; }
  static sf_count_t Seek(sf_count_t offset, int from, void* file) {
    // The library expects a seek past either end to stop there.
    MemoryFile& memory = Of(file);
    const sf_count_t base = from == SEEK_SET   ? 0
                            : from == SEEK_CUR ? memory.position
                                               : memory.Size();
    return memory.position = base + std::clamp(offset, -base, memory.Size() - base);
  }
  static sf_count_t Read(void* to, sf_count_t count, void* file) {
    return Of(file).Read(to, count);
  }
};

// Lossy formats overshoot full scale, and a floating-point WAV can hold anything at all.
int16_t Quantise(float sample) {
  const float scaled = sample * 32768;
  if (scaled >= INT16_MAX) return INT16_MAX;
  if (scaled >= 0) return static_cast<int16_t>(scaled + 0.5f);
  if (scaled > INT16_MIN) return static_cast<int16_t>(scaled - 0.5f);
  return std::isnan(scaled) ? 0 : INT16_MIN;
}

struct Decoded {
  std::vector<int16_t> samples;
  int channels = 0;
  long sampleRate = 0;
  bool startsOnTime = true;
};

Decoded DecodeWithSoundFile(MemoryFile memory, size_t maxSamples) {
  SF_INFO info{};
  SF_VIRTUAL_IO io{SoundFileIo::Size, SoundFileIo::Seek, SoundFileIo::Read, nullptr,
                   SoundFileIo::Tell};
  // The library's message would come from its process-wide error state, which is not ours to read
  // while other decodes run.
  const std::unique_ptr<SNDFILE, decltype(&sf_close)> file(
      sf_open_virtual(&io, SFM_READ, &info, &memory), sf_close);
  if (!file) throw AudioError("Not a sound that can be read");
  CheckLayout(info.channels, info.samplerate);

  // The declared length is only a hint: it may be missing, estimated or false.
  Decoded decoded{.channels = info.channels, .sampleRate = info.samplerate};
  std::vector<int16_t>& samples = decoded.samples;
  if (info.frames >= 0 && static_cast<size_t>(info.frames) <= maxSamples / info.channels) {
    samples.reserve(info.frames * info.channels);
  }
  std::array<float, 8192> chunk;
  for (sf_count_t count; (count = sf_read_float(file.get(), chunk.data(), chunk.size())) > 0;) {
    if (samples.size() + count > maxSamples) throw AudioError("The sound is too long");
    samples.resize(samples.size() + count);
    std::transform(chunk.data(), chunk.data() + count, &samples[samples.size() - count], Quantise);
  }
  return decoded;
}

// ---- MP3, through libmpg123

struct Mp3Io {
  static MemoryFile& Of(void* file) { return *static_cast<MemoryFile*>(file); }
  static mpg123_ssize_t Read(void* file, void* to, size_t count) {
    return Of(file).Read(to, static_cast<int64_t>(count));
  }
  static off_t Seek(void* file, off_t offset, int from) { return Of(file).Seek(offset, from); }
};

using Mp3Handle = std::unique_ptr<mpg123_handle, decltype(&mpg123_delete)>;

Mp3Handle NewMp3Handle() {
  // Needed by older versions of the library only, and only once.
  static const int initialised = mpg123_init();
  if (initialised != MPG123_OK) throw AudioError("The MP3 decoder cannot start");
  int error = MPG123_OK;
  Mp3Handle handle(mpg123_new(nullptr, &error), mpg123_delete);
  if (!handle)
    throw AudioError(fmt::format("The MP3 decoder cannot start: {}", mpg123_plain_strerror(error)));
  // Gapless: the encoder's delay and padding, as its tag gives them, are cut off.
  mpg123_param(handle.get(), MPG123_ADD_FLAGS, MPG123_QUIET | MPG123_GAPLESS | MPG123_SKIP_ID3V2,
               0);
  mpg123_format_none(handle.get());
  const long* rates = nullptr;
  size_t count = 0;
  mpg123_rates(&rates, &count);
  for (size_t i = 0; i < count; ++i) {
    mpg123_format(handle.get(), rates[i], MPG123_MONO | MPG123_STEREO, MPG123_ENC_SIGNED_16);
  }
  return handle;
}

Decoded DecodeMp3(std::string_view bytes, size_t maxSamples) {
  const Mp3Handle handle = NewMp3Handle();
  mpg123_handle* const mp3 = handle.get();
  MemoryFile memory{.body = bytes};
  if (mpg123_replace_reader_handle(mp3, Mp3Io::Read, Mp3Io::Seek, nullptr) != MPG123_OK ||
      mpg123_open_handle(mp3, &memory) != MPG123_OK) {
    throw AudioError(fmt::format("Not a sound: {}", mpg123_strerror(mp3)));
  }
  Decoded decoded;
  int encoding = 0;
  if (mpg123_getformat(mp3, &decoded.sampleRate, &decoded.channels, &encoding) != MPG123_OK) {
    throw AudioError("Not a sound: no MP3 frame was found");
  }
  CheckLayout(decoded.channels, decoded.sampleRate);
  // A file joined to one of another layout is converted to the first one's.
  mpg123_format_none(mp3);
  mpg123_format(mp3, decoded.sampleRate, decoded.channels, MPG123_ENC_SIGNED_16);

  // Every frame to the end: the length a tag declares is not believed, only reserved.
  std::vector<int16_t>& samples = decoded.samples;
  const off_t declared = mpg123_length(mp3);
  if (declared > 0 && static_cast<size_t>(declared) <= maxSamples / decoded.channels) {
    samples.reserve(declared * decoded.channels);
  }
  std::array<int16_t, 16384> chunk;
  for (;;) {
    size_t bytesDone = 0;
    const int result = mpg123_read(mp3, chunk.data(), sizeof chunk, &bytesDone);
    const size_t count = bytesDone / sizeof(int16_t);
    if (samples.size() + count > maxSamples) throw AudioError("The sound is too long");
    samples.insert(samples.end(), chunk.data(), chunk.data() + count);
    if (result == MPG123_DONE) break;
    if (result == MPG123_NEW_FORMAT) {
      long rate = 0;
      int channels = 0;
      mpg123_getformat(mp3, &rate, &channels, &encoding);
      if (rate != decoded.sampleRate || channels != decoded.channels) {
        throw AudioError("The MP3 changes its layout midway");
      }
    } else if (result != MPG123_OK) {
      throw AudioError(fmt::format("The MP3 is damaged: {}", mpg123_strerror(mp3)));
    }
  }
  // A song's samples are held for as long as it plays.
  samples.shrink_to_fit();
  long delay = -1;
  double unused = 0;
  decoded.startsOnTime =
      mpg123_getstate(mp3, MPG123_ENC_DELAY, &delay, &unused) == MPG123_OK && delay >= 0;
  return decoded;
}

}  // namespace

AudioClip::AudioClip(std::vector<int16_t> samples, int channels, int sampleRate)
    : m_samples(std::move(samples)), m_channels(channels), m_sampleRate(sampleRate) {
  CheckLayout(channels, sampleRate);
  if (m_samples.size() % channels != 0) throw AudioError("The sound ends inside a frame");
  if (Frames() == 0) throw AudioError("The sound is empty");
}

AudioClipPtr AudioClip::Decode(std::string_view bytes, size_t maxSamples) {
  Decoded decoded;
  if (bytes.starts_with("OggS")) {
    VorbisHeaders().Check(bytes);
    decoded = DecodeWithSoundFile({.body = bytes}, maxSamples);
  } else if ((bytes.starts_with("RIFF") || bytes.starts_with("RIFX")) && bytes.size() >= 12 &&
             bytes.substr(8, 4) == "WAVE") {
    decoded = DecodeWithSoundFile(WavChunks(bytes).Checked(), maxSamples);
  } else {
    decoded = DecodeMp3(bytes, maxSamples);
  }
  // A file cut short may end inside a frame.
  decoded.samples.resize(decoded.samples.size() - decoded.samples.size() % decoded.channels);
  auto clip = std::make_shared<AudioClip>(std::move(decoded.samples), decoded.channels,
                                          static_cast<int>(decoded.sampleRate));
  clip->m_startsOnTime = decoded.startsOnTime;
  return clip;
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
