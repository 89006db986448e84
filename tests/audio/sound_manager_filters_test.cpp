/*
 * Checks the sound filters by ear: clips with a known waveform are played on channel 0 through
 * SoundManagerBase, and the samples that come out are compared with values worked out by hand. A
 * filter is applied first, then Through loads and starts a clip and returns what is heard;
 * ToneLevel and the tail lambda reduce that to one level. Filters stay on the channel between
 * measurements, so one has to be removed before the next is judged alone. The last test drives the
 * same filters by tapping the debug panel.
 */
#include <cmath>

#include <gmock/gmock.h>

#include "audio/sound_manager_base.h"
#include "engine/audio/audio_filter.h"
#include "engine/object/scene_object.h"
#include "support/bare_scene.h"
#include "support/sounds.h"
#include "support/ui_scene.h"

namespace lumo {
namespace {

using Kind = FilterEnum;

// The peak of 16000 is about 0.49 of full scale, so a sine that passes unchanged has an RMS of
// about 0.49 / 1.414 = 0.35. The filter tests rely on this when they demand more than 0.3 from the
// bare tone.
AudioClipPtr Tone(float hertz, float seconds = 1) {
  std::vector<int16_t> samples(static_cast<size_t>(seconds * Mixer::kSampleRate));
  for (size_t i = 0; i < samples.size(); ++i)
    samples[i] = static_cast<int16_t>(16000 * std::sin(2 * M_PI * hertz * i / Mixer::kSampleRate));
  return std::make_shared<AudioClip>(samples, 1, Mixer::kSampleRate);
}

/// One full-scale sample, then silence.
AudioClipPtr Click(float seconds = 3) {
  std::vector<int16_t> samples(static_cast<size_t>(seconds * Mixer::kSampleRate));
  samples[0] = 32767;
  return std::make_shared<AudioClip>(samples, 1, Mixer::kSampleRate);
}

double Rms(std::span<const float> sound) {
  double sum = 0;
  for (float x : sound) sum += double(x) * x;
  return std::sqrt(sum / static_cast<double>(sound.size()));
}

/// The loudest sample between two times, in seconds.
float PeakBetween(const std::vector<float>& sound, double from, double to) {
  float peak = 0;
  for (auto i = static_cast<size_t>(from * Mixer::kSampleRate);
       i < static_cast<size_t>(to * Mixer::kSampleRate) && i < sound.size(); ++i)
    peak = std::max(peak, std::fabs(sound[i]));
  return peak;
}

struct Filters : testing::Test {
  Filters() { scene.Frame(); }

  /// What channel 0 makes of the clip, after the filters have had a moment to settle.
  std::vector<float> Through(AudioClipPtr clip, double seconds) {
    sounds.LoadSound("probe", std::move(clip));
    sounds.PlaySound("probe", 0);
    return Listen(seconds);
  }
  double ToneLevel(float hertz) {
    const auto sound = Through(Tone(hertz), 0.5);
    // The first tenth of a second is dropped, because a filter that starts from rest has a
    // transient.
    return Rms(std::span(sound).subspan(Mixer::kSampleRate / 10));
  }
  int FiltersOn(int channel) {
    int count = 0;
    for (Component* c : sounds.GetAudioSource(channel)->Object().Components())
      count += dynamic_cast<AudioFilter*>(c) && c->IsEnabled();
    return count;
  }

  BareScene scene;
  SoundManagerBase& sounds = scene.Add<SoundManagerBase>();
};

TEST_F(Filters, PassFiltersCutWhatLiesBeyondTheirCutoff) {
  const double low = ToneLevel(100);
  const double high = ToneLevel(8000);
  ASSERT_GT(low, 0.3);
  ASSERT_GT(high, 0.3);

  sounds.ApplyLowpass(0, 5000);
  sounds.ApplyLowpass(0, 200);
  EXPECT_EQ(FiltersOn(0), 1);
  EXPECT_EQ(sounds.GetFilter(0, Kind::LOWPASS)->Get("cutoffFrequency"), 200);
  // 8000 Hz is 40 times the cutoff. A first-order slope would still pass about 1 / 40 = 0.025, so
  // the bound of 0.01 calls for a steeper one; second order passes about 1 / 1600.
  EXPECT_LT(ToneLevel(8000), high * 0.01);
  EXPECT_GT(ToneLevel(100), low * 0.8);

  sounds.RemoveFilter(0, Kind::LOWPASS);
  sounds.ApplyHighpass(0, 5000);
  EXPECT_LT(ToneLevel(100), low * 0.01);
  EXPECT_GT(ToneLevel(8000), high * 0.8);
}

TEST_F(Filters, DistortionBendsTheWaveAndHoldsItsLevelToItsRange) {
  EXPECT_NEAR(Through(SteadyClip(0.25f), 0.01).back(), 0.25f, 1e-4);
  sounds.ApplyDistortion(0, 0.5f);
  // Level 0.5 bends 0.25 to 0.5.
  EXPECT_NEAR(Level(), 0.5f, 1e-3);
  // The reference is kept across the calls in the loop, so ApplyDistortion has to update this same
  // component. Levels are held to the range 0 to 1: 1.7 becomes 1, -0.2 becomes 0 and 0.3 stays.
  AudioFilter& filter = *sounds.GetFilter(0, Kind::DISTORTION);
  for (auto [to, set] : {std::pair{1.7f, 1.0f}, {-0.2f, 0.0f}, {0.3f, 0.3f}}) {
    sounds.ApplyDistortion(0, to);
    EXPECT_EQ(filter.Get("distortionLevel"), set) << to;
  }
}

TEST_F(Filters, TheEchoArrivesAtItsDelayAndDecays) {
  // The first repeat comes at the wet level and the decay works from the second on: 0.8, then 0.8
  // x 0.5 = 0.4, then 0.2. They are 250 ms apart, a quarter of the sample rate in samples.
  sounds.ApplyEcho(0, {.delay = 250, .decayRatio = 0.5f, .dryMix = 1, .wetMix = 0.8f});
  const auto sound = Through(Click(), 1);
  const float click = 32767 / 32768.0f;
  EXPECT_NEAR(sound[0], click, 1e-4);
  EXPECT_EQ(PeakBetween(sound, 0.001, 0.249), 0);
  EXPECT_NEAR(sound[Mixer::kSampleRate / 4], 0.8f * click, 1e-4);
  EXPECT_NEAR(sound[Mixer::kSampleRate / 2], 0.4f * click, 1e-4);
  EXPECT_NEAR(sound[3 * Mixer::kSampleRate / 4], 0.2f * click, 1e-4);
}

TEST_F(Filters, ChorusAddsCopiesAroundItsDelayAndLeavesWhatItNoLongerHeeds) {
  sounds.ApplyChorus(0, {});
  AudioFilter& chorus = *sounds.GetFilter(0, Kind::CHORUS);
  // The value must survive the second ApplyChorus, yet have no effect on the sound.
  chorus.Set("feedback", 0.3f);
  sounds.ApplyChorus(0, {.dryMix = 0.5f,
                         .wetMix1 = 0.5f,
                         .wetMix2 = 0.5f,
                         .wetMix3 = 0.5f,
                         .delay = 40,
                         .rate = 0.8f,
                         .depth = 0.03f});
  EXPECT_EQ(chorus.Get("feedback"), 0.3f);
  EXPECT_EQ(chorus.Get("delay"), 40);

  const auto sound = Through(Click(), 0.2);
  EXPECT_NEAR(sound[0], 0.5f, 1e-3);
  EXPECT_EQ(PeakBetween(sound, 0.001, 0.038), 0);
  // Three copies, each within the depth's swing of 40 ms.
  EXPECT_GT(PeakBetween(sound, 0.038, 0.042), 0.1f);
  // If the feedback of 0.3 were applied, the copies would come round again near 80 ms; exact
  // silence shows that it is merely stored.
  EXPECT_EQ(PeakBetween(sound, 0.0425, 0.2), 0);
}

TEST_F(Filters, ReverbLeavesATailThatDiesAway) {
  // Plays the click afresh for each measurement and listens for 4 s, one more than the clip lasts,
  // so a window from 3 s on holds nothing but the filter's own tail.
  auto tail = [&](double from, double to) {
    const auto sound = Through(Click(), 4);
    return Rms(std::span(sound).subspan(static_cast<size_t>(from * Mixer::kSampleRate),
                                        static_cast<size_t>((to - from) * Mixer::kSampleRate)));
  };
  EXPECT_EQ(tail(0.05, 1), 0);
  sounds.ApplyReverb(0, AudioReverbPreset::Concerthall);
  AudioFilter& reverb = *sounds.GetFilter(0, Kind::REVERB);
  EXPECT_EQ(reverb.Get("reverbPreset"), 8);
  EXPECT_FLOAT_EQ(*reverb.Get("decayTime"), 3.9f);
  const double early = tail(0.05, 0.5);
  const double late = tail(3, 3.5);
  EXPECT_GT(early, 1e-4);
  EXPECT_LT(late, early * 0.2);
  EXPECT_GT(late, 0);

  // A record's values stand, whatever preset it names.
  SoundManagerBase::ReverbParam dry{
      .decayTime = 0.5f, .room = -10000, .reverbPreset = AudioReverbPreset::Hangar};
  sounds.ApplyReverb(0, dry);
  EXPECT_EQ(reverb.Get("reverbPreset"), 27);
  EXPECT_EQ(reverb.Get("decayTime"), 0.5f);
  EXPECT_LT(tail(0.05, 1), 1e-3);
}

TEST_F(Filters, MissingChannelsAndFiltersAreLeftAlone) {
  sounds.ApplyEcho(7, {.delay = 100});
  sounds.RemoveFilter(7, Kind::ECHO);
  sounds.RemoveFilter(0, Kind::ECHO);
  EXPECT_EQ(FiltersOn(0) + FiltersOn(1), 0);
  EXPECT_EQ(sounds.GetFilter(7, Kind::ECHO), nullptr);

  sounds.ApplyLowpass(1, 300);
  sounds.ApplyHighpass(1, 30);
  sounds.ApplyDistortion(1, 0.1f);
  sounds.ApplyEcho(1, {});
  sounds.ApplyChorus(1, {});
  sounds.ApplyReverb(1, AudioReverbPreset::Room);
  EXPECT_EQ(FiltersOn(1), 6);
  sounds.RemoveAllFilters(1);
  EXPECT_EQ(FiltersOn(1), 0);
  // The sound is untouched once they are gone.
  scene.Frame();
  EXPECT_NEAR(Through(SteadyClip(0.25f), 0.01).back(), 0.25f, 1e-4);
}

TEST(FilterPanel, SetsAndRemovesFiltersOnTheFirstChannel) {
  UiScene scene;
  auto& sounds = scene.root.Add<SoundManagerBase>();
  sounds.enableDebugButton = true;
  scene.Step(0.1);
  // The column holds Set and Remove of each kind, from the top, 32 pixels apart.
  auto row = [](int index) { return Vec2{50, 960 - (4 + 32.0f * index + 14)}; };
  // Rows 2k and 2k + 1 set and remove the kind at place k, so 6 and 7 are ECHO and 10 is REVERB.
  // Screen y grows upwards: row 6 lies at 960 - (4 + 192 + 14) = 750.
  scene.Tap(row(6));
  AudioFilter* echo = sounds.GetFilter(0, Kind::ECHO);
  ASSERT_NE(echo, nullptr);
  EXPECT_EQ(echo->Get("delay"), 500);
  scene.Tap(row(10));
  ASSERT_NE(sounds.GetFilter(0, Kind::REVERB), nullptr);
  EXPECT_EQ(sounds.GetFilter(0, Kind::REVERB)->Get("reverbPreset"), 8);
  scene.Tap(row(7));
  EXPECT_EQ(sounds.GetFilter(0, Kind::ECHO), nullptr);
}

}  // namespace
}  // namespace lumo
