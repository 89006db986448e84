/*
 * Adds a room to the sound, built from the mono sum of each frame. A delay ring feeds one early
 * reflection and eight parallel combs, whose sum passes through four allpasses and two shelves on
 * each side. Process works out gains, lengths and feedback once a block, then runs frame by frame
 * on state that lasts between blocks. Changed keeps the preset and the other parameters in step: a
 * preset with a row in kRooms rewrites them, and setting one of them turns the preset to User.
 */
#include "engine/audio/audio_reverb_filter.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/audio/mixer.h"

namespace lumo {

namespace {

// Indexes both kParameters and the processor's values, so the order must match the table's. The
// static_assert below it checks only the count.
enum Index {
  kHfReference,
  kDensity,
  kDiffusion,
  kReverbDelay,
  kReverbLevel,
  kReflectionsDelay,
  kReflectionsLevel,
  kDecayHFRatio,
  kDecayTime,
  kRoomHF,
  kRoom,
  kDryLevel,
  kRoomLF,
  kLfReference,
  // Last, so that a record copied in this order ends with its preset.
  kPreset,
  kCount
};

constexpr AudioFilter::Parameter kParameters[] = {
    {"hfReference", 1000, 20000, 5000},
    {"density", 0, 100, 100},
    {"diffusion", 0, 100, 100},
    {"reverbDelay", 0, 0.1f, 0.04f},
    {"reverbLevel", -10000, 2000, 0},
    {"reflectionsDelay", 0, 0.3f, 0},
    {"reflectionsLevel", -10000, 1000, -10000},
    {"decayHFRatio", 0.1f, 2, 0.5f},
    {"decayTime", 0.1f, 20, 1},
    {"roomHF", -10000, 0, 0},
    {"room", -10000, 0, 0},
    {"dryLevel", -10000, 0, 0},
    {"roomLF", -10000, 0, 0},
    {"lfReference", 20, 1000, 250},
    {"reverbPreset", 0, 27, static_cast<float>(AudioReverbPreset::User)},
};
static_assert(std::size(kParameters) == kCount);

// What a preset sets, with levels in millibels and times in seconds.
struct Room {
  AudioReverbPreset preset;
  float room, roomHF, decayTime, decayHFRatio, reflectionsLevel, reflectionsDelay, reverbLevel,
      reverbDelay;
};

constexpr Room kRooms[] = {
    {AudioReverbPreset::Off, -10000, -10000, 1, 1, -10000, 0, -10000, 0},
    {AudioReverbPreset::Generic, -1000, -100, 1.5f, 0.83f, -2600, 0.007f, 200, 0.011f},
    {AudioReverbPreset::Room, -1000, -450, 0.4f, 0.83f, -1650, 0.002f, 50, 0.003f},
    {AudioReverbPreset::Auditorium, -1000, -480, 4.3f, 0.6f, -790, 0.02f, -290, 0.03f},
    {AudioReverbPreset::Concerthall, -1000, -500, 3.9f, 0.7f, -1230, 0.02f, 0, 0.029f},
    {AudioReverbPreset::Cave, -1000, 0, 2.9f, 1.3f, -600, 0.015f, -300, 0.022f},
    {AudioReverbPreset::Arena, -1000, -700, 7.2f, 0.33f, -1170, 0.02f, 20, 0.03f},
    {AudioReverbPreset::Hangar, -1000, -1000, 10, 0.23f, -600, 0.02f, 200, 0.03f},
};

// Hundredths of a decibel to a gain: 0 gives 1, -2000 gives 0.1, and -10000 gives 0.00001, which
// is faint but not zero.
float FromMillibels(float level) { return std::pow(10.0f, level / 2000); }

/// A feedback comb with a damped loop, the body of the tail.
class Comb {
 public:
  explicit Comb(size_t longest) : m_ring(longest) {}
  // `length` runs from 1 to the ring's size and may change between calls; the modulo brings the
  // head back inside a shorter one. The stored low-pass makes highs fade sooner than lows as
  // `damp` rises.
  float Run(float x, size_t length, float feedback, float damp) {
    float& slot = m_ring[m_head % length];
    const float out = slot;
    m_store = out * (1 - damp) + m_store * damp;
    slot = x + m_store * feedback;
    m_head = (m_head + 1) % length;
    return out;
  }

 private:
  std::vector<float> m_ring;
  size_t m_head = 0;
  float m_store = 0;
};

/// Smears the comb's echoes into a wash.
class Allpass {
 public:
  explicit Allpass(size_t length) : m_ring(length) {}
  // At a gain of 0.5, a click of 1 comes out as -0.5 at once, as 1 one length later, then as 0.5.
  // At 0 this is a plain delay.
  float Run(float x, float gain) {
    float& slot = m_ring[m_head];
    const float buffered = slot;
    slot = x + buffered * gain;
    m_head = (m_head + 1) % m_ring.size();
    return buffered - x * gain;
  }

 private:
  std::vector<float> m_ring;
  size_t m_head = 0;
};

class ReverbProcessor : public AudioFilterProcessor {
 public:
  static constexpr size_t kCombs = 8;
  // Lengthens side 1's combs and allpasses, so that the two tails differ although both are fed the
  // same mono sum.
  static constexpr size_t kStereoSpread = 25;

  // Allocates every ring here, since Process must not. Combs get room for the spread on both
  // sides, and their length is chosen in each call.
  ReverbProcessor() : AudioFilterProcessor(kCount) {
    for (int side = 0; side < 2; ++side) {
      for (size_t i = 0; i < kCombs; ++i)
        m_combs[side].emplace_back(kCombLengths[i] + kStereoSpread);
      for (size_t length : kAllpassLengths)
        m_allpasses[side].emplace_back(length + side * kStereoSpread);
    }
  }

  void Process(std::span<float> samples, int channels) noexcept override {
    const float dry = FromMillibels(Value(kDryLevel));
    const float room = FromMillibels(Value(kRoom));
    const float tail = room * FromMillibels(Value(kReverbLevel)) * 0.25f;
    const float early = room * FromMillibels(Value(kReflectionsLevel));
    const float highs = FromMillibels(Value(kRoomHF));
    const float lows = FromMillibels(Value(kRoomLF));
    const float decayTime = Value(kDecayTime);
    // A higher ratio damps less: 0.5 gives 0.45, and 2 gives 0, which leaves the highs to fade
    // with the rest.
    const float damp = std::clamp(0.6f - 0.3f * Value(kDecayHFRatio), 0.0f, 0.9f);
    const float diffusion = 0.5f * Value(kDiffusion) / 100;
    // Thinner rooms have shorter, sparser combs.
    const float density = 0.6f + 0.4f * Value(kDensity) / 100;
    const auto reflection = static_cast<size_t>(Value(kReflectionsDelay) * Mixer::kSampleRate);
    const auto tailDelay =
        reflection + static_cast<size_t>(Value(kReverbDelay) * Mixer::kSampleRate);
    const float hfCut = OnePole(Value(kHfReference));
    const float lfCut = OnePole(Value(kLfReference));

    std::array<size_t, kCombs> lengths;
    std::array<float, kCombs> feedback;
    // A density of 0 shortens the first comb from 1215 samples to 729. The feedback comes from the
    // shortened length, so the decay time holds at any density.
    for (size_t i = 0; i < kCombs; ++i) {
      lengths[i] = std::max<size_t>(1, static_cast<size_t>(kCombLengths[i] * density));
      // Each pass round the loop loses its share of 60 dB over the decay time.
      feedback[i] = std::pow(
          10.0f, -3.0f * static_cast<float>(lengths[i]) / (decayTime * Mixer::kSampleRate));
    }

    const size_t frames = samples.size() / channels;
    for (size_t frame = 0; frame < frames; ++frame) {
      float* slots = &samples[frame * channels];
      float in = 0;
      for (int c = 0; c < channels; ++c) in += slots[c];
      in /= static_cast<float>(channels);
      // Written before the reads, so that a reflection delay of 0 takes this very frame.
      m_pre[m_preHead] = in;
      const float earlyIn = m_pre[(m_preHead + kPreLength - reflection) % kPreLength];
      const float tailIn = m_pre[(m_preHead + kPreLength - tailDelay) % kPreLength];
      m_preHead = (m_preHead + 1) % kPreLength;

      // Mono runs side 0 alone; channels past the second share side 1's result below.
      for (int side = 0; side < std::min(channels, 2); ++side) {
        float wet = 0;
        for (size_t i = 0; i < kCombs; ++i)
          wet += m_combs[side][i].Run(tailIn, lengths[i] + side * kStereoSpread, feedback[i], damp);
        for (Allpass& allpass : m_allpasses[side]) wet = allpass.Run(wet, diffusion);
        wet = wet * tail + earlyIn * early;

        // Shelves at the two reference frequencies.
        m_low[side] += hfCut * (wet - m_low[side]);
        wet = m_low[side] + highs * (wet - m_low[side]);
        m_bass[side] += lfCut * (wet - m_bass[side]);
        wet = (wet - m_bass[side]) + lows * m_bass[side];
        m_wet[side] = wet;
      }
      for (int c = 0; c < channels; ++c) slots[c] = dry * slots[c] + m_wet[std::min(c, 1)];
    }
  }

 private:
  static constexpr size_t kCombLengths[kCombs] = {1215, 1293, 1390, 1476, 1548, 1623, 1695, 1760};
  static constexpr size_t kAllpassLengths[] = {605, 480, 371, 245};
  // Half a second, more than the longest tail delay of 0.3 + 0.1 s. Otherwise the unsigned
  // subtraction in Process could wrap.
  static constexpr size_t kPreLength = Mixer::kSampleRate / 2;

  static float OnePole(float hertz) {
    return 1 - std::exp(static_cast<float>(-2 * M_PI) * hertz / Mixer::kSampleRate);
  }

  std::array<std::vector<Comb>, 2> m_combs;
  std::array<std::vector<Allpass>, 2> m_allpasses;
  std::vector<float> m_pre = std::vector<float>(kPreLength);
  size_t m_preHead = 0;
  float m_low[2] = {}, m_bass[2] = {}, m_wet[2] = {};
};

}  // namespace

AudioReverbFilter::AudioReverbFilter() { Init(std::make_shared<ReverbProcessor>(), kParameters); }

std::span<const AudioFilter::Parameter> AudioReverbFilter::Parameters() const {
  return kParameters;
}

// Rounds, since the preset is stored as a float like the others: 3.6 reads as 4.
AudioReverbPreset AudioReverbFilter::Preset() const {
  return static_cast<AudioReverbPreset>(std::lround(Processor()->Value(kPreset)));
}

// Writes through SetValue, because Set would call this again and turn the chosen preset back to
// User.
void AudioReverbFilter::Changed(size_t index) {
  AudioFilterProcessor& values = *Processor();
  if (index != kPreset) {
    values.SetValue(kPreset, static_cast<float>(AudioReverbPreset::User));
    return;
  }
  const AudioReverbPreset preset = Preset();
  const auto room = std::ranges::find(kRooms, preset, &Room::preset);
  // User has no row, so choosing it keeps the current values.
  if (room == std::end(kRooms)) return;
  // Resets everything first, so that values outside the row, such as the dry level, do not linger
  // from earlier settings.
  for (size_t i = 0; i < kCount; ++i)
    if (i != kPreset) values.SetValue(i, kParameters[i].initial);
  values.SetValue(kDensity, 100);
  values.SetValue(kDiffusion, 100);
  values.SetValue(kRoom, room->room);
  values.SetValue(kRoomHF, room->roomHF);
  values.SetValue(kDecayTime, room->decayTime);
  values.SetValue(kDecayHFRatio, room->decayHFRatio);
  values.SetValue(kReflectionsLevel, room->reflectionsLevel);
  values.SetValue(kReflectionsDelay, room->reflectionsDelay);
  values.SetValue(kReverbLevel, room->reverbLevel);
  values.SetValue(kReverbDelay, room->reverbDelay);
}

}  // namespace lumo
