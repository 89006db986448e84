/*
 * Runs sources, clips, groups and processors through the mixer and compares the samples that come
 * out with values worked out by hand. Mostly the test itself pulls sound with Listen or Level,
 * which also moves playback on, so the order and length of those calls decide the expected times.
 * The threaded test leaves mixing to an AudioDevice and steps the scene instead.
 */
#include <thread>

#include <gmock/gmock.h>

#include "engine/audio/audio_device.h"
#include "engine/audio/audio_source.h"
#include "support/sounds.h"
#include "support/step_until.h"
#include "support/temp_dir.h"

namespace lumo {
namespace {

// The scene is declared before the source because members are initialized in that order and the
// source is created in it.
struct Mixing : testing::Test {
  BareScene scene;
  AudioSource& source = scene.Add<AudioSource>();
};
using MixingThreaded = Mixing;

// One second of mono sound. A rate other than the mixer's, such as 44100, makes playback resample
// it.
AudioClipPtr Tone(float hertz, int sampleRate) {
  std::vector<int16_t> samples(sampleRate);
  for (int i = 0; i < sampleRate; ++i) {
    samples[i] = static_cast<int16_t>(16000 * std::sin(2 * M_PI * hertz * i / sampleRate));
  }
  return std::make_shared<AudioClip>(samples, 1, sampleRate);
}

// Estimates the pitch by counting the places where the wave rises through zero, one for each
// cycle. Half a second of 1000 Hz has about 500 rises, and 500 divided by 0.5 s gives 1000. A
// single rise more or less moves that result by 2 Hz, which the tolerance of 3 allows.
double Hertz(const std::vector<float>& sound) {
  int rises = 0;
  for (size_t i = 1; i < sound.size(); ++i) rises += sound[i - 1] < 0 && sound[i] >= 0;
  return static_cast<double>(rises) * Mixer::kSampleRate / static_cast<double>(sound.size());
}

TEST_F(Mixing, AClickInAnMp3ComesOutWhereItIsInTheSource) {
  const TempDir folder;
  for (const int rate : {44100, 48000}) {
    for (const char* quality : {"-b 128", "-V 4"}) {
      // Two seconds of interleaved stereo. The click starts at frame rate * 3 / 2, which is 1.5 s,
      // and fills four frames in both channels.
      std::vector<int16_t> samples(2 * 2 * rate);
      std::fill_n(&samples[2 * (rate * 3 / 2)], 2 * 4, 30000);
      const std::string wav = folder.Write("click.wav", WavOf(AudioClip(samples, 2, rate)));
      const std::string command = fmt::format("lame --quiet {0} '{1}' '{1}.mp3'", quality, wav);
      ASSERT_EQ(std::system(command.c_str()), 0);

      source.SetClip(AudioClip::Decode(folder.Read("click.wav.mp3")));
      source.Play();
      const std::vector<float> sound = Listen(2);
      const auto peak = std::ranges::max_element(sound) - sound.begin();
      // The loudest sample must lie within a millisecond of 1.5 s, so silence that MP3 encoding
      // adds at the start may not delay the sound.
      EXPECT_NEAR(static_cast<double>(peak) / Mixer::kSampleRate, 1.5, 0.001) << rate << quality;
    }
  }
}

TEST_F(Mixing, DecodingRefusesWhatIsNotAPlayableSound) {
  const std::string wav = WavOf(*SteadyClip(-0.5f));
  // -0.5 of full scale is -0.5 * 32768 = -16384. The same bytes are refused below once 1000 is
  // passed, so that argument alone causes the error.
  EXPECT_EQ(AudioClip::Decode(wav)->Samples().back(), -16384);
  EXPECT_THROW(AudioClip::Decode(wav, 1000), AudioError);
  for (const std::string& bad : {std::string(), std::string("<html>"), wav.substr(0, 44)}) {
    EXPECT_THROW(AudioClip::Decode(bad), AudioError);
  }
}

TEST_F(Mixing, PausesSeeksEndsAndLoops) {
  source.SetClip(SteadyClip(0.5f));
  source.Play();
  EXPECT_TRUE(source.IsPlaying());
  EXPECT_THAT(Listen(0.25), testing::Each(0.5f));

  source.Pause();
  EXPECT_THAT(Listen(0.1), testing::Each(0));
  source.Play();
  Mixer::Current().SetPaused(true);
  EXPECT_THAT(Listen(0.1), testing::Each(0));
  Mixer::Current().SetPaused(false);
  // Neither wait of 0.1 s counts: pausing the source and pausing the whole mixer both hold its
  // time at 0.25.
  EXPECT_EQ(source.Time(), 0.25f);

  source.SetTime(0.75f);
  EXPECT_EQ(source.Time(), 0.75f);
  // From 0.75 a quarter of the one-second clip is left, which is 12000 samples at 48000 a second.
  // The rest of the half second is silent.
  EXPECT_EQ(std::ranges::count(Listen(0.5), 0.5f), 12000);
  EXPECT_FALSE(source.IsPlaying());

  source.SetLooping(true);
  source.Play();
  EXPECT_THAT(Listen(1.5), testing::Each(0.5f));
  // 1.5 s into a looping one-second clip is 0.5 s into its second pass.
  EXPECT_EQ(source.Time(), 0.5f);
  source.Object().SetActive(false);
  EXPECT_EQ(Level(), 0);
}

TEST_F(Mixing, VolumeAndMuteCoverOneShotsAndTheSumIsClipped) {
  source.SetClip(SteadyClip(0.5f));
  source.Play();
  source.PlayOneShot(SteadyClip(0.5f), 0.5f);
  source.SetVolume(0.5f);
  // The clip gives 0.5 and the one-shot 0.5 * 0.5 = 0.25; the source's volume then halves their
  // sum of 0.75 to 0.375.
  EXPECT_EQ(Level(), 0.375f);
  source.SetMuted(true);
  EXPECT_EQ(Level(), 0);
  source.SetMuted(false);
  // Twenty one-shots at 0.5 * 0.5 add up to 5 by themselves, far beyond the limit of 1.
  for (int i = 0; i < 20; ++i) source.PlayOneShot(SteadyClip(0.5f));
  EXPECT_EQ(Level(), 1);
  source.Stop();
  EXPECT_EQ(Level(), 0);
}

TEST_F(Mixing, PitchChangesSpeedAndTheGroupShiftsItBack) {
  const auto group = std::make_shared<MixerGroup>();
  source.SetOutputGroup(group);
  source.SetClip(Tone(1000, 44100));
  source.SetLooping(true);
  source.Play();
  EXPECT_NEAR(Hertz(Listen(0.5)), 1000, 3);
  source.SetPitch(1.5f);
  EXPECT_NEAR(Hertz(Listen(0.5)), 1500, 3);
  // The group's pitch undoes the source's: 1500 / 1.5 = 1000 Hz. The next 0.1 s is played but not
  // measured, and the tolerance is wider than for the unshifted tone.
  group->SetFloat("Master.Pitch", 1 / 1.5f);
  Listen(0.1);
  EXPECT_NEAR(Hertz(Listen(0.3)), 1000, 30);
  // The group changes the sound but not the source's speed: 0.5 + 1.5 * (0.5 + 0.1 + 0.3) = 1.85
  // s, which is 0.85 in the looping one-second clip.
  EXPECT_NEAR(source.Time(), 0.85f, 0.001f);
}

// Notes when sound first reaches it, can spoil the samples on request, and reports which thread
// destroyed it. The id that destroyedOn points to must outlive the probe.
struct Probe : AudioProcessor {
  explicit Probe(std::thread::id* destroyedOn = nullptr) : m_destroyedOn(destroyedOn) {}
  ~Probe() override {
    if (m_destroyedOn) *m_destroyedOn = std::this_thread::get_id();
  }
  void Process(std::span<float> samples, int) noexcept override {
    // Looks only at the first sample of each block, and records the clock once, while onset is
    // still negative.
    if (samples[0] > 0 && onset < 0) onset = Mixer::Current().Clock();
    if (poison) std::ranges::fill(samples, NAN);
  }

  std::atomic<double> onset = -1;
  bool poison = false;

 private:
  std::thread::id* m_destroyedOn;
};

TEST_F(Mixing, AProcessorHearsAMutedSourceOnTheSampleClock) {
  const auto probe = std::make_shared<Probe>();
  source.AddProcessor(probe);
  source.SetMuted(true);
  source.SetClip(SteadyClip(0.5f));
  // Moves the clock on to 0.25 before playback begins, so the onset shows the clock's time and not
  // the clip's.
  Listen(0.25);
  source.Play();
  EXPECT_THAT(Listen(0.1), testing::Each(0));
  EXPECT_EQ(probe->onset, 0.25);
}

TEST_F(Mixing, NothingThatIsNotFiniteReachesTheOutput) {
  source.SetClip(SteadyClip(0.5f));
  source.Play();
  for (const float bad : {NAN, INFINITY, -INFINITY}) {
    source.SetVolume(bad);
    source.SetPitch(bad);
    source.SetTime(bad);
    source.PlayOneShot(source.Clip(), bad);
    // The level stays at 0.5 only if the bad volume and pitch leave playback as it was and the bad
    // one-shot adds nothing.
    EXPECT_EQ(Level(), 0.5f);
  }
  const auto probe = std::make_shared<Probe>();
  probe->poison = true;
  source.AddProcessor(probe);
  EXPECT_THAT(Listen(0.01), testing::Each(0));
  source.RemoveProcessor(*probe);
  EXPECT_EQ(Level(), 0.5f);
}

TEST_F(MixingThreaded, KeepsTimeWithOrWithoutADeviceAndFreesOnTheMainThread) {
  // With "none" the device is not audible, yet the source must still play to its end at a
  // believable pace.
  for (const auto& [driver, audible] : {std::pair{"dummy", true}, {"none", false}}) {
    setenv("SDL_AUDIODRIVER", driver, 1);
    const AudioDevice device;
    EXPECT_EQ(device.IsAudible(), audible);

    source.SetClip(SteadyClip(0.5f, 0.1f));
    const double start = MonotonicSeconds();
    source.Play();
    std::thread::id destroyedOn;
    auto& doomed = scene.Add<AudioSource>();
    doomed.AddProcessor(std::make_shared<Probe>(&destroyedOn));
    ASSERT_TRUE(StepUntil(scene, [&] {
      // Replaces the clip at every step while the device is mixing, so old clips are let go during
      // playback.
      doomed.SetClip(SteadyClip(0.5f, 0.01f));
      doomed.Play();
      return !source.IsPlaying();
    }));
    EXPECT_GT(MonotonicSeconds() - start, 0.05);

    doomed.Object().Destroy();
    // The probe may outlast Destroy by some frames. An id equal to the default one means that its
    // destructor has not yet run.
    ASSERT_TRUE(StepUntil(scene, [&] { return destroyedOn != std::thread::id(); }));
    EXPECT_EQ(destroyedOn, std::this_thread::get_id());
  }
  unsetenv("SDL_AUDIODRIVER");
}

}  // namespace
}  // namespace lumo
