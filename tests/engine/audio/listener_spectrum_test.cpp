/*
 * Plays sine tones through an AudioSource and checks that ListenerSpectrum peaks in the tone's own
 * band, at the tone's amplitude. Two tests drive the mixing themselves with Listen, while the
 * threaded one opens an AudioDevice and polls until the sound arrives.
 */
#include "engine/audio/listener_spectrum.h"

#include <cmath>

#include <gtest/gtest.h>

#include "engine/audio/audio_device.h"
#include "engine/audio/audio_source.h"
#include "support/bare_scene.h"
#include "support/sounds.h"
#include "support/step_until.h"

namespace lumo {
namespace {

// One second of mono sound at the mixer's own rate. The amplitude must stay within 0 to 1, or the
// product no longer fits an int16_t.
AudioClipPtr Tone(float hertz, float amplitude) {
  std::vector<int16_t> samples(Mixer::kSampleRate);
  for (size_t i = 0; i < samples.size(); ++i) {
    samples[i] = static_cast<int16_t>(
        32767 * amplitude *
        std::sin(2 * M_PI * hertz * static_cast<double>(i) / Mixer::kSampleRate));
  }
  return std::make_shared<AudioClip>(samples, 1, Mixer::kSampleRate);
}

TEST(ListenerSpectrum, AToneShowsInItsOwnBandAtItsAmplitude) {
  for (const int band : {2, 9, 30}) {
    BareScene scene;
    auto& source = scene.Add<AudioSource>();
    source.SetClip(Tone(ListenerSpectrum::BandHertz(band), 0.4f));
    source.Play();
    Listen(0.05);
    ListenerSpectrum spectrum;
    ListenerSpectrum::Bands bands{};
    spectrum.Read(bands);
    EXPECT_EQ(std::ranges::max_element(bands) - bands.begin(), band);
    EXPECT_NEAR(bands[static_cast<size_t>(band)], 0.4f, 0.02f) << band;
    // Four bands up, the tone must have all but vanished. Band 30 makes this index 34, so Bands
    // has to be longer than that.
    EXPECT_LT(bands[static_cast<size_t>(band + 4)], 0.02f) << band;
  }
}

TEST(ListenerSpectrum, SilenceReadsNothing) {
  BareScene scene;
  Listen(0.05);
  ListenerSpectrum spectrum;
  ListenerSpectrum::Bands bands;
  // Starts from ones, so the test passes only if Read overwrites old contents.
  bands.fill(1);
  spectrum.Read(bands);
  EXPECT_EQ(*std::ranges::max_element(bands), 0);
}

TEST(ListenerSpectrumThreaded, ReadsWhatTheDevicesThreadMixes) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  BareScene scene;
  const AudioDevice device;
  auto& source = scene.Add<AudioSource>();
  source.SetClip(Tone(ListenerSpectrum::BandHertz(6), 0.3f));
  // The clip lasts one second, and polling may take longer.
  source.SetLooping(true);
  source.Play();
  ListenerSpectrum spectrum;
  ListenerSpectrum::Bands bands{};
  EXPECT_TRUE(StepUntil(scene, [&] {
    spectrum.Read(bands);
    return bands[6] > 0.25f;
  }));
}

}  // namespace
}  // namespace lumo
