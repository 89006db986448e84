/*
 * Turns the frames found in an MP3 into 16-bit samples held in memory. DecodeMp3 wraps the audio
 * bytes in a MemoryFile, which libmpg123 reads through the Read and Seek callbacks. It takes the
 * layout from the start of the stream, then pulls chunks until the end or an error. The output
 * formats are set before the stream opens and narrowed to one once its layout is known.
 */
#include "engine/audio/mp3_decoder.h"

#include <array>
#include <memory>
#include <string>

#include <mpg123.h>

#include "engine/audio/audio_clip.h"
#include "engine/audio/memory_file.h"
#include "engine/core/log.h"

namespace lumo {

namespace {

MemoryFile& Of(void* file) { return *static_cast<MemoryFile*>(file); }
mpg123_ssize_t Read(void* file, void* to, size_t count) {
  return Of(file).Read(to, static_cast<int64_t>(count));
}
off_t Seek(void* file, off_t offset, int from) { return Of(file).Seek(offset, from); }

using Mp3Handle = std::unique_ptr<mpg123_handle, decltype(&mpg123_delete)>;

Mp3Handle NewMp3Handle() {
  // Needed by older versions of the library only, and only once.
  static const int initialised = mpg123_init();
  // The result is kept, so a failed start throws on every later call too.
  if (initialised != MPG123_OK) throw AudioError("The MP3 decoder cannot start");
  int error = MPG123_OK;
  Mp3Handle handle(mpg123_new(nullptr, &error), mpg123_delete);
  if (!handle)
    throw AudioError(fmt::format("The MP3 decoder cannot start: {}", mpg123_plain_strerror(error)));
  // Gapless: the encoder's delay and padding, as its tag gives them, are cut off.
  mpg123_param(handle.get(), MPG123_ADD_FLAGS, MPG123_QUIET | MPG123_GAPLESS | MPG123_SKIP_ID3V2,
               0);
  // Clears the default formats, so that only 16-bit output is left to choose; the int16_t chunk in
  // DecodeMp3 depends on it.
  mpg123_format_none(handle.get());
  const long* rates = nullptr;
  size_t count = 0;
  mpg123_rates(&rates, &count);
  for (size_t i = 0; i < count; ++i) {
    mpg123_format(handle.get(), rates[i], MPG123_MONO | MPG123_STEREO, MPG123_ENC_SIGNED_16);
  }
  return handle;
}

}  // namespace

DecodedSound DecodeMp3(const Mp3Frames& frames, size_t maxSamples) {
  // Audio() looks at the first run of frames, so it must not be called without one.
  if (!frames.HasFrames()) throw AudioError("The MP3 holds no audio frame");
  const Mp3Handle handle = NewMp3Handle();
  mpg123_handle* const mp3 = handle.get();
  MemoryFile memory{.body = frames.Audio()};
  // No cleanup callback is given: the handle only borrows memory, a local that is destroyed before
  // it.
  if (mpg123_replace_reader_handle(mp3, Read, Seek, nullptr) != MPG123_OK ||
      mpg123_open_handle(mp3, &memory) != MPG123_OK) {
    throw AudioError(fmt::format("Not a sound: {}", mpg123_strerror(mp3)));
  }
  DecodedSound decoded;
  int encoding = 0;
  if (mpg123_getformat(mp3, &decoded.sampleRate, &decoded.channels, &encoding) != MPG123_OK) {
    throw AudioError(fmt::format("The MP3 cannot be decoded: {}", mpg123_strerror(mp3)));
  }
  CheckLayout(decoded.channels, decoded.sampleRate);
  // A file joined to one of another layout is converted to the first one's.
  mpg123_format_none(mp3);
  // A channel count of 1 or 2 is also the library's flag for mono or stereo.
  mpg123_format(mp3, decoded.sampleRate, decoded.channels, MPG123_ENC_SIGNED_16);

  // Every frame to the end: the length a tag declares is not believed, only reserved.
  decoded.Reserve(mpg123_length(mp3), maxSamples);
  std::array<int16_t, 16384> chunk;
  std::string damage;
  for (;;) {
    size_t bytesDone = 0;
    const int result = mpg123_read(mp3, chunk.data(), sizeof chunk, &bytesDone);
    // Appended before the result is looked at, since a read can deliver its last samples along
    // with the end or an error.
    decoded.Append(std::span(chunk.data(), bytesDone / sizeof(int16_t)), maxSamples);
    if (result == MPG123_DONE) break;
    if (result == MPG123_NEW_FORMAT) {
      long rate = 0;
      int channels = 0;
      mpg123_getformat(mp3, &rate, &channels, &encoding);
      if (rate != decoded.sampleRate || channels != decoded.channels) {
        throw AudioError("The MP3 changes its layout midway");
      }
    } else if (result != MPG123_OK) {
      // Damage is fatal only if nothing was decoded before it. Otherwise 88200 stereo samples at
      // 44100 Hz are reported as 1.0 s.
      if (decoded.samples.empty())
        throw AudioError(fmt::format("The MP3 is damaged: {}", mpg123_strerror(mp3)));
      // What decoded plays.
      damage = fmt::format(
          "it is damaged after {:.1f} s, where it ends ({})",
          static_cast<double>(decoded.samples.size()) / decoded.channels / decoded.sampleRate,
          mpg123_strerror(mp3));
      break;
    }
  }
  if (frames.Skipped() > 0) {
    damage = fmt::format("{} bytes that are not audio, the first at byte {}, are skipped{}{}",
                         frames.Skipped(), frames.FirstSkipped(), damage.empty() ? "" : ", and ",
                         damage);
  }
  if (!damage.empty()) Log::Warning("The MP3 plays to its last good frame: {}", damage);
  // A song's samples are held for as long as it plays.
  decoded.samples.shrink_to_fit();
  // Stays negative when the encoder's delay is unknown, so startsOnTime is set only if there was a
  // delay to go by, even one of 0.
  long delay = -1;
  double unused = 0;
  decoded.startsOnTime =
      mpg123_getstate(mp3, MPG123_ENC_DELAY, &delay, &unused) == MPG123_OK && delay >= 0;
  return decoded;
}

}  // namespace lumo
