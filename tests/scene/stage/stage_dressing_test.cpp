/*
 * Plays songs made of a single tone and checks how the stage answers: the spectrum bars and lights
 * that follow a band, and the LED strips in play and in fever. ToneWav makes the sound and Song
 * plays it. The components are looked up only after the song has been stepped, as they belong to
 * the scene it runs in.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "engine/audio/listener_spectrum.h"
#include "engine/object/scene.h"
#include "engine/render/light.h"
#include "engine/render/sprite_renderer.h"
#include "gameplay/stage/led_light.h"
#include "gameplay/stage/spectrum_light.h"
#include "gameplay/stage/spectrum_vis.h"
#include "gameplay/tr_effect_controller.h"
#include "support/song.h"
#include "support/sounds.h"

namespace lumo {
namespace {

/// A steady tone of some seconds, as a WAV file's bytes.
std::string ToneWav(float hertz, double seconds) {
  std::vector<int16_t> samples(static_cast<size_t>(seconds * Mixer::kSampleRate));
  for (size_t i = 0; i < samples.size(); ++i) {
    // A peak of 10000 stays well inside the 16-bit limit of 32767, so the cast cannot overflow.
    samples[i] = static_cast<int16_t>(
        10000 * std::sin(2 * M_PI * hertz * static_cast<double>(i) / Mixer::kSampleRate));
  }
  return WavOf(AudioClip(std::move(samples), 1, Mixer::kSampleRate));
}

TEST(StageDressing, TheStagesBarsAndLightsFollowTheSongBeingPlayed) {
  constexpr int kBand = 1;
  Song song({Tap(LaneKey::Left, 4)},
            {.autoplay = true, .audio = ToneWav(ListenerSpectrum::BandHertz(kBand), 8)});
  song.Step(4);
  const std::vector<SpectrumVis*> rows = Scene::Current().FindAll<SpectrumVis>();
  ASSERT_EQ(rows.size(), 2u);
  for (const SpectrumVis* row : rows) {
    const auto height = [&](int band) {
      return row->cubes[static_cast<size_t>(band)]->GetTransform().LocalScale().y;
    };
    // The tone sits on the frequency of band 1, so that bar must stand high while the one three
    // bands up stays low. Bars that rose with loudness alone would fail the second check.
    EXPECT_GT(height(kBand), 4);
    EXPECT_LT(height(kBand + 3), 0.5f);
  }
  // The band is loud, so the lights that answer it stand above their resting glow.
  int flaring = 0;
  for (const SpectrumLight* answer : Scene::Current().FindAll<SpectrumLight>()) {
    if (answer->audioChannel == kBand) {
      EXPECT_GT(answer->Object().Get<Light>()->intensity, 1.5f);
      ++flaring;
    }
  }
  // Without this count the test would pass in a scene where no light answers the band.
  EXPECT_GT(flaring, 0);
}

TEST(StageDressing, TheLedStripsBlinkOnTheBarAndStayLitThroughFever) {
  Song song({Tap(LaneKey::Left, 20)}, {.autoplay = true, .audio = ToneWav(100, 30)});
  song.Step(3);
  const std::vector<LedLight*> strips = Scene::Current().FindAll<LedLight>();
  ASSERT_EQ(strips.size(), 2u);
  const SpriteRenderer& dot = *strips[0]->spriteRenderers[0];
  float brightest = 0;
  // Five seconds are watched frame by frame, because a blink is a short peak that one long step
  // could miss.
  for (int frame = 0; frame < 5 * 60; ++frame) {
    song.Frame(1.0 / 60);
    brightest = std::max(brightest, dot.color.a);
  }
  EXPECT_FLOAT_EQ(brightest, 0.85f);

  TR_EffectController::Instance()->SetFeverModeOn();
  song.Step(3);
  // Fever holds the dot at the level it reached at the peak of a blink.
  EXPECT_FLOAT_EQ(dot.color.a, 0.85f);
  TR_EffectController::Instance()->SetFeverModeOff();
  song.Step(1);
  EXPECT_EQ(dot.color.a, 0);
}

}  // namespace
}  // namespace lumo
