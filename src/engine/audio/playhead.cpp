/*
 * Resamples a clip into a stereo mix. AddTo walks a fractional position through the clip, asks
 * Reader for the curve between the samples around it, and adds the result to what the block
 * already holds. Position and the playing flag carry over to the next call.
 */
#include "engine/audio/playhead.h"

#include <cmath>

#include "engine/audio/mixer.h"

namespace lumo {

namespace {

/// The Catmull-Rom curve through four samples, at `t` of the way from `b` to `c`.
float Interpolate(float a, float b, float c, float d, float t) {
  return b + 0.5f * t * (c - a + t * (2 * a - 5 * b + 4 * c - d + t * (3 * (b - c) + d - a)));
}

struct Reader {
  const int16_t* samples;
  int64_t frames;
  int channels;
  bool looping;

  float At(int64_t frame, int channel) const {
    // Adding the length first avoids a negative remainder: frame -1 of 100 becomes 99.
    if (looping) frame = (frame + frames) % frames;
    return frame >= 0 && frame < frames ? samples[frame * channels + channel] : 0;
  }

  float Between(int64_t frame, float t, int channel) const {
    // Only near the ends can a neighbour fall outside the clip, so the rest skips the checks in
    // At.
    if (frame < 1 || frame + 2 >= frames) {
      return Interpolate(At(frame - 1, channel), At(frame, channel), At(frame + 1, channel),
                         At(frame + 2, channel), t);
    }
    const int16_t* at = samples + frame * channels + channel;
    return Interpolate(at[-channels], at[0], at[channels], at[2 * channels], t);
  }
};

}  // namespace

void Playhead::AddTo(std::span<float> block, float pitch, bool looping) {
  if (!playing || pitch == 0) return;
  const Reader reader{clip->Samples().data(), static_cast<int64_t>(clip->Frames()),
                      clip->Channels(), looping};
  const auto length = static_cast<double>(reader.frames);
  // A clip at half the mixer's rate moves half a frame per output frame at pitch 1.
  const double step = static_cast<double>(pitch) * clip->SampleRate() / Mixer::kSampleRate;
  const float scale = gain / 32768;

  for (float *out = block.data(), *end = out + block.size(); out < end; out += Mixer::kChannels) {
    const auto frame = static_cast<int64_t>(position);
    const auto t = static_cast<float>(position - static_cast<double>(frame));
    const float left = reader.Between(frame, t, 0);
    out[0] += scale * left;
    out[1] += scale * (reader.channels == 1 ? left : reader.Between(frame, t, 1));

    position += step;
    if (position < length) continue;
    // The overshoot is kept, so the loop stays in time: 100.5 in a clip of 100 goes on at 0.5.
    position = looping ? std::fmod(position, length) : 0;
    playing = looping;
    if (!playing) return;
  }
}

}  // namespace lumo
