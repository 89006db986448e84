/*
 * Lets libsndfile read a sound held in memory and gathers its samples. The callbacks pass sizes,
 * seeks, reads and positions to the MemoryFile given at opening; DecodeWithSoundFile then checks
 * the layout and appends chunks until a read returns nothing.
 */
#include "engine/audio/sound_file_decoder.h"

#include <array>
#include <memory>

#include <sndfile.h>

#include "engine/audio/audio_clip.h"

namespace lumo {

namespace {

MemoryFile& Of(void* file) { return *static_cast<MemoryFile*>(file); }
sf_count_t Size(void* file) { return Of(file).Size(); }
sf_count_t Tell(void* file) { return Of(file).position; }
sf_count_t Seek(sf_count_t offset, int from, void* file) { return Of(file).Seek(offset, from); }
sf_count_t Read(void* to, sf_count_t count, void* file) { return Of(file).Read(to, count); }

}  // namespace

DecodedSound DecodeWithSoundFile(MemoryFile file, size_t maxSamples) {
  SF_INFO info{};
  // The null entry is the write callback, which a file opened for reading does not need.
  SF_VIRTUAL_IO io{Size, Seek, Read, nullptr, Tell};
  // The library's message would come from its process-wide error state, which is not ours to read
  // while other decodes run.
  const std::unique_ptr<SNDFILE, decltype(&sf_close)> sound(
      sf_open_virtual(&io, SFM_READ, &info, &file), sf_close);
  if (!sound) throw AudioError("Not a sound that can be read");
  CheckLayout(info.channels, info.samplerate);

  DecodedSound decoded{.channels = info.channels, .sampleRate = info.samplerate};
  decoded.Reserve(info.frames, maxSamples);
  // Counted in samples, not frames: a full chunk holds 4096 stereo frames, and the library wants a
  // multiple of the channel count.
  std::array<float, 8192> chunk;
  for (sf_count_t count; (count = sf_read_float(sound.get(), chunk.data(), chunk.size())) > 0;)
    decoded.Append(std::span<const float>(chunk.data(), count), maxSamples);
  return decoded;
}

}  // namespace lumo
