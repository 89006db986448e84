#include "engine/audio/mp3_frames.h"

#include <array>
#include <cstdint>

namespace lumo {

namespace {

/// A run this long is taken as audio wherever it begins.
constexpr size_t kWholeRun = 4;
/// How far into a file without a tag its first frame may begin: as far as the decoding library
/// itself looks, so that a file it played before still plays.
constexpr size_t kLeadingJunk = 65536;
constexpr size_t kId3v1Size = 128;

struct Header {
  int version, layer, rateIndex;
  bool mono;
  size_t length;

  bool Agrees(const Header& other) const {
    return version == other.version && layer == other.layer && rateIndex == other.rateIndex &&
           mono == other.mono;
  }
};

/// The frame header at `at`, if its fields are all valid. A free-format frame, whose length
/// only the next header gives, is not taken.
std::optional<Header> HeaderAt(std::string_view bytes, size_t at) {
  if (at + 4 > bytes.size()) return std::nullopt;
  const auto byte = [&](size_t i) { return static_cast<uint8_t>(bytes[at + i]); };
  if (byte(0) != 0xff || (byte(1) & 0xe0) != 0xe0) return std::nullopt;
  const int version = byte(1) >> 3 & 3;  // 0: 2.5, 2: 2, 3: 1
  const int layer = 4 - (byte(1) >> 1 & 3);
  const int bitrateIndex = byte(2) >> 4, rateIndex = byte(2) >> 2 & 3;
  if (version == 1 || layer == 4 || bitrateIndex == 0 || bitrateIndex == 15 || rateIndex == 3 ||
      (byte(3) & 3) == 2) {
    return std::nullopt;
  }
  // In kbit/s, by version 1 or later, then by layer.
  static constexpr std::array<std::array<std::array<int, 15>, 3>, 2> kBitrates{{
      {{{0, 32, 64, 96, 128, 160, 192, 224, 256, 288, 320, 352, 384, 416, 448},
        {0, 32, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 384},
        {0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320}}},
      {{{0, 32, 48, 56, 64, 80, 96, 112, 128, 144, 160, 176, 192, 224, 256},
        {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160},
        {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160}}},
  }};
  static constexpr std::array kRates{44100, 48000, 32000};
  const bool first = version == 3;
  const int bitrate = kBitrates[first ? 0 : 1][layer - 1][bitrateIndex] * 1000;
  const int rate = kRates[rateIndex] >> (first ? 0 : version == 2 ? 1 : 2);
  const int padding = byte(2) >> 1 & 1;
  size_t length = 0;
  if (layer == 1) {
    length = static_cast<size_t>((12 * bitrate / rate + padding) * 4);
  } else {
    const int perFrame = layer == 3 && !first ? 72 : 144;
    length = static_cast<size_t>(perFrame * bitrate / rate + padding);
  }
  return Header{version, layer, rateIndex, (byte(3) >> 6) == 3, length};
}

}  // namespace

Mp3Frames::Mp3Frames(std::string_view bytes) : m_bytes(bytes) {
  size_t at = 0;
  for (size_t tag; (tag = TagAt(at)) > 0;) at += tag;
  m_tagged = at > 0;
  // A tag may be followed by padding of any length.
  const std::optional<Run> first = FindRun(at, m_tagged ? bytes.size() : kLeadingJunk);
  if (!first) return;
  m_runs.push_back(*first);
  for (at = first->end; at < bytes.size();) {
    if (const size_t tag = TagAt(at); tag > 0) {
      at += tag;
    } else if (at + kId3v1Size == bytes.size() && bytes.substr(at, 3) == "TAG") {
      break;
    } else if (const Run run = RunAt(at); Whole(run)) {
      m_runs.push_back(run);
      at = run.end;
    } else {
      const std::optional<Run> next = FindRun(at + 1, bytes.size());
      const size_t end = next ? next->begin : bytes.size();
      if (m_skipped == 0) m_firstSkipped = at;
      m_skipped += end - at;
      if (!next) break;
      m_runs.push_back(*next);
      at = next->end;
    }
  }
  if (m_skipped == 0) return;
  for (const Run& run : m_runs) m_audio += bytes.substr(run.begin, run.end - run.begin);
}

Mp3Frames::Run Mp3Frames::RunAt(size_t at) const {
  Run run{at, at, 0};
  const std::optional<Header> head = HeaderAt(m_bytes, at);
  for (std::optional<Header> header = head;
       header && header->Agrees(*head) && header->length <= m_bytes.size() - run.end;
       header = HeaderAt(m_bytes, run.end)) {
    run.end += header->length;
    ++run.frames;
  }
  return run;
}

bool Mp3Frames::Whole(const Run& run) const {
  if (run.frames == 0) return false;
  // A short file, or one whose last frames follow damage, ends with a short run.
  const size_t left = m_bytes.size() - run.end;
  return run.frames >= kWholeRun || left == 0 ||
         (left == kId3v1Size && m_bytes.substr(run.end, 3) == "TAG");
}

std::optional<Mp3Frames::Run> Mp3Frames::FindRun(size_t from, size_t to) const {
  for (size_t at = m_bytes.find('\xff', from); at < std::min(to, m_bytes.size());
       at = m_bytes.find('\xff', at + 1)) {
    if (const Run run = RunAt(at); Whole(run)) return run;
  }
  return std::nullopt;
}

size_t Mp3Frames::TagAt(size_t at) const {
  // "ID3", a version, flags, and a size in four bytes of seven bits.
  if (at + 10 > m_bytes.size() || m_bytes.substr(at, 3) != "ID3") return 0;
  const auto byte = [&](size_t i) { return static_cast<uint8_t>(m_bytes[at + i]); };
  if (byte(3) == 0xff || byte(4) == 0xff) return 0;
  size_t size = 0;
  for (size_t i = 6; i < 10; ++i) {
    if (byte(i) & 0x80) return 0;
    size = size << 7 | byte(i);
  }
  const bool footer = byte(5) & 0x10;
  return std::min(10 + size + (footer ? 10 : 0), m_bytes.size() - at);
}

}  // namespace lumo
