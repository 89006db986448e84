#include <cmath>

#include <gtest/gtest.h>

#include "engine/audio/listener_spectrum.h"
#include "engine/object/scene.h"
#include "engine/render/light.h"
#include "gameplay/stage/spectrum_light.h"
#include "gameplay/stage/spectrum_vis.h"
#include "support/song.h"
#include "support/sounds.h"

namespace lumo {
namespace {

/// A steady tone of some seconds, as a WAV file's bytes.
std::string ToneWav(float hertz, double seconds) {
  std::vector<int16_t> samples(static_cast<size_t>(seconds * Mixer::kSampleRate));
  for (size_t i = 0; i < samples.size(); ++i) {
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
  EXPECT_GT(flaring, 0);
}

}  // namespace
}  // namespace lumo
