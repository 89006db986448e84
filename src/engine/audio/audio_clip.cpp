/*
 * Turns the bytes of a sound file into a checked clip. Load reads the file for Decode, which picks
 * a decoder by content, trims the samples and builds the clip. Failures travel up as AudioError:
 * Load logs them and returns null, while whoever calls Decode directly has to catch them.
 */
#include "engine/audio/audio_clip.h"

#include <fmt/format.h>

#include "engine/audio/decoded_sound.h"
#include "engine/audio/mp3_decoder.h"
#include "engine/audio/mp3_frames.h"
#include "engine/audio/ogg_decoder.h"
#include "engine/audio/unread_format.h"
#include "engine/audio/wav_decoder.h"
#include "engine/core/log.h"
#include "engine/io/files.h"

namespace lumo {

namespace {

// RIFF holds other kinds of data too, so the form at byte 8 must match as well. The size is tested
// first because substr throws when it starts past the end.
bool IsWav(std::string_view bytes) {
  return (bytes.starts_with("RIFF") || bytes.starts_with("RIFX")) && bytes.size() >= 12 &&
         bytes.substr(8, 4) == "WAVE";
}

DecodedSound DecodeAny(std::string_view bytes, size_t maxSamples) {
  if (bytes.starts_with("OggS")) return DecodeOgg(bytes, maxSamples);
  if (IsWav(bytes)) return DecodeWav(bytes, maxSamples);
  // Before any search for MP3 frames, which the samples of another format may seem to hold.
  if (const auto format = UnreadFormat(bytes)) {
    throw AudioError(fmt::format(
        "The file is {}, which the game does not read: it reads MP3, Ogg and WAV", *format));
  }
  const Mp3Frames frames(bytes);
  if (!frames.Found()) throw AudioError("Not a sound: neither MP3, Ogg nor WAV");
  return DecodeMp3(frames, maxSamples);
}

}  // namespace

AudioClip::AudioClip(std::vector<int16_t> samples, int channels, int sampleRate)
    : m_samples(std::move(samples)), m_channels(channels), m_sampleRate(sampleRate) {
  // Comes first, since the modulo below and Frames divide by the channel count.
  CheckLayout(channels, sampleRate);
  if (m_samples.size() % channels != 0) throw AudioError("The sound ends inside a frame");
  if (Frames() == 0) throw AudioError("The sound is empty");
}

// Drops a partial frame, which the constructor would refuse: 7 stereo samples become 6.
AudioClipPtr AudioClip::Decode(std::string_view bytes, size_t maxSamples) {
  DecodedSound decoded = DecodeAny(bytes, maxSamples);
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
