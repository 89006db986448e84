/*
 * Checks the parts that turn sound into movement and light: bars, a light and an object that
 * follow frequency bands, and the kernel that plays its own music. The bar test runs real audio,
 * from a generated tone through the mixer to the kernel's bands and on to the bars. The Bands
 * tests add no kernel and write the shared band array by hand, which gives them exact inputs.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "audio/sound_manager.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/listener_spectrum.h"
#include "engine/object/scene_object.h"
#include "engine/render/light.h"
#include "gameplay/stage/spectrum_kernel.h"
#include "gameplay/stage/spectrum_light.h"
#include "gameplay/stage/spectrum_size.h"
#include "gameplay/stage/spectrum_vis.h"
#include "support/bare_scene.h"
#include "support/sounds.h"

namespace lumo {
namespace {

// Makes two seconds of a mono sine wave at the mixer's own sample rate. That outlasts the 30
// frames, or half a second, for which the tone is played, so the clip needs no loop.
AudioClipPtr Tone(float hertz) {
  std::vector<int16_t> samples(2 * Mixer::kSampleRate);
  for (size_t i = 0; i < samples.size(); ++i) {
    samples[i] = static_cast<int16_t>(
        12000 * std::sin(2 * M_PI * hertz * static_cast<double>(i) / Mixer::kSampleRate));
  }
  return std::make_shared<AudioClip>(samples, 1, Mixer::kSampleRate);
}

/// A frame of the scene after a frame's worth of the mixer's output.
void Play(BareScene& scene, int frames) {
  for (int i = 0; i < frames; ++i) {
    // The sound is mixed before the frame runs, so that components read a spectrum which already
    // includes it.
    Listen(1.0 / 60);
    scene.Frame();
  }
}

TEST(SpectrumVis, TheBarOfAToneStretchesAndTheOthersStayLow) {
  BareScene scene;
  constexpr int kToneBand = 10;
  auto& source = scene.Add<AudioSource>();
  source.SetClip(Tone(ListenerSpectrum::BandHertz(kToneBand)));
  source.Play();
  scene.Add<SpectrumKernel>();
  auto& vis = scene.Add<SpectrumVis>([](SpectrumVis& vis) {
    vis.stretchAxis = SpectrumVis::axisStrech::dyAndDz;
    for (int i = 0; i < SpectrumKernel::kBands; ++i) {
      SceneObject& bar = Scene::Current().AddRoot("Bar");
      // The odd width of 0.5 would give away a write to x, which must stay put while y and z
      // stretch.
      bar.GetTransform().SetLocalScale(Vec3(0.5f, 1, 1));
      vis.cubes.emplace_back(bar);
    }
  });
  Play(scene, 30);

  const auto scale = [&](int band) {
    return vis.cubes[static_cast<size_t>(band)]->GetTransform().LocalScale();
  };
  // About 12000 / 32768 of full scale, times the bars' power of 20.
  EXPECT_NEAR(scale(kToneBand).y, 7.3f, 0.6f);
  EXPECT_EQ(scale(kToneBand).y, scale(kToneBand).z);
  for (const int band : {0, 5, 20, 40, 63}) EXPECT_LT(scale(band).y, 0.5f) << band;
  for (int band = 0; band < SpectrumKernel::kBands; ++band) EXPECT_EQ(scale(band).x, 0.5f);

  source.Stop();
  // Twenty frames, a third of a second, are enough for the bar to sink once the tone has stopped.
  Play(scene, 20);
  EXPECT_LT(scale(kToneBand).y, 0.1f);
}

struct Bands : testing::Test {
  BareScene scene;
  // The band array is static and outlives the scene, so it is cleared before and after each test
  // to keep one test's levels out of the next.
  Bands() { SpectrumKernel::spects.fill(0); }
  ~Bands() override { SpectrumKernel::spects.fill(0); }
};

TEST_F(Bands, ALightFlaresWithItsBandAndSettlesAtOne) {
  // The light starts at 5, far from both expected results, so neither check can pass on the old
  // value.
  auto& light = scene.Add<Light>([](Light& light) { light.intensity = 5; });
  light.Object().Add<SpectrumLight>();
  // 0.05 x the threshold of 3 just reaches the sensitivity of 0.15.
  SpectrumKernel::spects[4] = 0.05f;
  scene.Frame();
  EXPECT_NEAR(light.intensity, 0.05f * 3 * 3, 1e-6f);

  // 0.049 x 3 is 0.147, just short of 0.15, so the light no longer flares and has three seconds to
  // settle at 1.
  SpectrumKernel::spects[4] = 0.049f;
  scene.Step(3);
  EXPECT_NEAR(light.intensity, 1, 0.01f);
}

TEST_F(Bands, AnObjectPopsOnItsBandAndShrinksBack) {
  SceneObject& target = Scene::Current().AddRoot("Target");
  auto& size = scene.Add<SpectrumSize>([&](SpectrumSize& size) {
    size.theObject = target;
    size.audioChannel = 7;
  });
  SpectrumKernel::spects[7] = 0.2f;
  scene.Frame();
  EXPECT_EQ(target.GetTransform().LocalScale(), Vec3(4));
  SpectrumKernel::spects[7] = 0;
  scene.Frame();
  // One frame closes 5/60 of the gap to the resting size of 1: the gap of 3 shrinks by 0.25, which
  // leaves a scale of 3.75.
  EXPECT_NEAR(target.GetTransform().LocalScale().x, 4 - 3 * 5.0f / 60, 1e-4f);
  scene.Step(2);
  EXPECT_NEAR(target.GetTransform().LocalScale().y, size.oldLocalScale.y, 1e-3f);
}

TEST(SpectrumKernel, PlaysItsOwnMusicLoopedOnTheMusicChannelAndKeepsItsSourceSilent) {
  BareScene scene;
  SoundManager& sounds = scene.Add<SoundManager>();
  // The sound manager gets a frame of its own before the kernel asks it to play music.
  scene.Frame();
  auto& source = scene.Add<AudioSource>();
  SpectrumKernel& kernel = source.Object().Add<SpectrumKernel>();
  const AudioClipPtr music = SteadyClip(0.5f, 0.1f);
  kernel.InitSourceAudio(music);

  EXPECT_FALSE(source.IsEnabled());
  EXPECT_EQ(source.Clip(), music);
  const AudioSource& channel = *sounds.GetAudioSource(SoundManager::kMusicChannel);
  EXPECT_EQ(channel.Clip(), music);
  EXPECT_TRUE(channel.IsLooping());
  // Past the clip's end, heard once: the kernel's own source adds nothing.
  Listen(0.15);
  // The clip's steady level is 0.5, so a second copy playing on the kernel's own source would
  // raise the sum above it.
  EXPECT_FLOAT_EQ(Level(), 0.5f);
}

}  // namespace
}  // namespace lumo
