#include "engine/audio/ogg_decoder.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

#include <ogg/ogg.h>
#include <vorbis/codec.h>

#include "engine/audio/audio_clip.h"
#include "engine/audio/sound_file_decoder.h"
#include "engine/core/log.h"

namespace lumo {

namespace {

/// Hands the next stretch of `bytes` to the page reader. False once all of them were.
bool Feed(ogg_sync_state& sync, std::string_view bytes, size_t& fed) {
  constexpr size_t kFeed = 65536;
  if (fed == bytes.size()) return false;
  const size_t count = std::min(kFeed, bytes.size() - fed);
  char* buffer = ogg_sync_buffer(&sync, static_cast<long>(count));
  if (!buffer) throw AudioError("The Ogg file cannot be read");
  std::memcpy(buffer, bytes.data() + fed, count);
  ogg_sync_wrote(&sync, static_cast<long>(count));
  fed += count;
  return true;
}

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
    int headers = 0;
    for (size_t fed = 0; headers < 3;) {
      ogg_page page;
      const int found = ogg_sync_pageout(&m_sync, &page);
      if (found < 0) continue;
      if (found == 0) {
        if (!Feed(m_sync, bytes, fed)) break;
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

/// The bytes of each stream of a chain, which is streams written one after another. A stream
/// begins with its first pages alone, so one that begins after another stream's data starts a
/// new link of the chain.
std::vector<std::string_view> Links(std::string_view bytes) {
  ogg_sync_state sync;
  ogg_sync_init(&sync);
  const std::unique_ptr<ogg_sync_state, decltype(&ogg_sync_clear)> cleared(&sync, ogg_sync_clear);
  std::vector<size_t> starts{0};
  bool beginning = true;
  size_t at = 0;  // where the next page or skipped stretch begins
  for (size_t fed = 0;;) {
    ogg_page page;
    const long found = ogg_sync_pageseek(&sync, &page);
    if (found == 0) {
      if (!Feed(sync, bytes, fed)) break;
      continue;
    }
    if (found > 0) {
      const bool first = ogg_page_bos(&page) != 0;
      if (first && !beginning) starts.push_back(at);
      beginning = first;
    }
    at += static_cast<size_t>(found < 0 ? -found : found);
  }
  std::vector<std::string_view> links;
  for (size_t i = 0; i < starts.size(); ++i) {
    const size_t end = i + 1 < starts.size() ? starts[i + 1] : bytes.size();
    links.push_back(bytes.substr(starts[i], end - starts[i]));
  }
  return links;
}

DecodedSound DecodeLink(std::string_view link, size_t maxSamples) {
  VorbisHeaders().Check(link);
  return DecodeWithSoundFile({.body = link}, maxSamples);
}

}  // namespace

DecodedSound DecodeOgg(std::string_view bytes, size_t maxSamples) {
  const std::vector<std::string_view> links = Links(bytes);
  DecodedSound decoded = DecodeLink(links.front(), maxSamples);
  for (size_t i = 1; i < links.size(); ++i) {
    DecodedSound next;
    try {
      next = DecodeLink(links[i], maxSamples);
    } catch (const SoundTooLong&) {
      throw;
    } catch (const AudioError& error) {
      // A damaged stream ends the song where the good ones end.
      Log::Warning("The Ogg file's stream {} of {} cannot be read, so the sound ends before it: {}",
                   i + 1, links.size(), error.what());
      break;
    }
    if (next.channels == decoded.channels && next.sampleRate == decoded.sampleRate) {
      decoded.Append(next.samples, maxSamples);
    } else {
      decoded.AppendConverted(next, maxSamples);
    }
  }
  return decoded;
}

}  // namespace lumo
