#include "engine/audio/wav_decoder.h"

#include <algorithm>
#include <optional>
#include <string>

#include <fmt/format.h>

#include "engine/audio/audio_clip.h"
#include "engine/audio/memory_file.h"
#include "engine/audio/sound_file_decoder.h"

namespace lumo {

namespace {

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
    if (riffSize > UINT32_MAX) throw SoundTooLong();
    std::string head = std::string(m_bigEndian ? "RIFX" : "RIFF") + Bytes(riffSize) + "WAVEfmt " +
                       Bytes(format.size()) + std::string(format);
    head.resize(head.size() + format.size() % 2, '\0');
    head += "data" + Bytes(data.size());
    return {std::move(head), data};
  }

  std::string_view m_bytes;
  bool m_bigEndian;
};

}  // namespace

DecodedSound DecodeWav(std::string_view bytes, size_t maxSamples) {
  return DecodeWithSoundFile(WavChunks(bytes).Checked(), maxSamples);
}

}  // namespace lumo
