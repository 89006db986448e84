#include "audio/analysis/note_generator.h"

#include <cmath>

#include <gmock/gmock.h>

#include "audio/analysis/audio_info.h"
#include "engine/audio/tempo_estimator.h"

namespace lumo {
namespace {

using testing::ElementsAre;

/// Ten-millisecond clicks at a steady tempo, from `offset` seconds on.
AudioClipPtr ClickTrack(int bpm, float seconds, int channels, int rate, float offset = 0.3f) {
  std::vector<int16_t> samples(static_cast<size_t>(seconds * rate) * channels);
  const double beat = 60.0 / bpm;
  for (double at = offset; at + 0.01 < seconds; at += beat) {
    const auto start = static_cast<size_t>(std::lround(at * rate));
    for (size_t i = 0; i < static_cast<size_t>(rate / 100); ++i) {
      const double t = static_cast<double>(i) / rate;
      const auto value =
          static_cast<int16_t>(24000 * std::exp(-t * 400) * std::sin(2 * M_PI * 1500 * t));
      for (int c = 0; c < channels; ++c) samples[(start + i) * channels + c] = value;
    }
  }
  return std::make_shared<AudioClip>(samples, channels, rate);
}

TEST(OnsetAnalysis, FindsTheTempoAndTheClicksOfAClickTrack) {
  struct Case {
    int bpm;
    int channels;
    int rate;
  };
  for (const Case& c : {Case{120, 2, 44100}, Case{96, 1, 48000}, Case{140, 2, 48000}}) {
    const AudioClipPtr clip = ClickTrack(c.bpm, 30, c.channels, c.rate);
    EXPECT_NEAR(TempoEstimator::Estimate(*clip), c.bpm, 2) << c.bpm;

    std::vector<float> onsets;
    NoteGenerator::GetNoteData(
        clip, [&](const AudioClipPtr&, const std::vector<float>& times) { onsets = times; },
        [](const std::string& error) { ADD_FAILURE() << error; }, "clicks");
    // Windows are whole samples long, so they drift from the clicks by under a sample each.
    const double beat = 60.0 / c.bpm;
    const auto clicks = static_cast<size_t>((30 - 0.3 - 0.01) / beat) + 1;
    ASSERT_EQ(onsets.size(), clicks) << c.bpm;
    for (size_t i = 0; i < onsets.size(); ++i)
      EXPECT_NEAR(onsets[i], 0.3 + i * beat, 0.005) << c.bpm << " click " << i;
  }
}

TEST(OnsetAnalysis, EstimatesTempiAcrossTheRange) {
  // The slowest and the fastest lie outside what the detector alone finds.
  for (int bpm = 63; bpm <= 200; bpm += 7)
    EXPECT_NEAR(TempoEstimator::Estimate(*ClickTrack(bpm, 20, 1, 44100)), bpm, 2) << bpm;
}

TEST(OnsetAnalysis, FoldsTheTempoOnceIntoItsRange) {
  for (auto [estimate, folded] : {std::pair{240, 120}, {60, 120}, {81, 81}, {201, 100}, {30, 60}})
    EXPECT_EQ(AudioInfo::FoldBPM(estimate), folded) << estimate;
}

struct Windows : testing::Test {
  /// An analysis of a silent clip, with 100-sample windows at 1000 samples a second.
  Windows() {
    info.StepSamples = 100;
    info.SamplesPerSecond = 1000;
  }
  std::vector<AudioInfo::PeakSampleInfo> Cut(const std::vector<float>& data) {
    return info.GeneratePeaks(data, 1, false);
  }

  AudioInfo info{AudioClip(std::vector<int16_t>(8000), 1, 8000), "quiet"};
};

TEST_F(Windows, DropsSilenceAndKeepsQuietSound) {
  // All below the audibility level: the cut starts at 0, and the silent second window goes.
  std::vector<float> data(400, 0.01f);
  std::fill(data.begin() + 100, data.begin() + 200, 0.0f);
  const auto windows = Cut(data);
  std::vector<std::pair<int, int>> spans;
  for (const auto& window : windows) spans.emplace_back(window.begin.index, window.end.index);
  // The last window ends at the last index, so the last sample is in none.
  EXPECT_THAT(spans, ElementsAre(std::pair{0, 100}, std::pair{200, 300}, std::pair{300, 399}));
  EXPECT_EQ(windows[0].min.index, 0);
  EXPECT_EQ(windows[0].min.waveValue, 0);
  EXPECT_FLOAT_EQ(windows[1].avgPeak, 0.01f);
}

TEST_F(Windows, MergesAWindowThatDoesNotRise) {
  auto data = [](float first, float second) {
    std::vector<float> d(200, first);
    std::fill(d.begin() + 100, d.end(), second);
    d.push_back(0);
    return d;
  };
  const auto rising = Cut(data(0.2f, 0.6f));
  ASSERT_EQ(rising.size(), 2u);
  EXPECT_EQ(rising[1].begin.index, 100);
  EXPECT_DOUBLE_EQ(rising[1].begin.timeAppear, 0.1);

  const auto falling = Cut(data(0.6f, 0.2f));
  ASSERT_EQ(falling.size(), 1u);
  EXPECT_EQ(falling[0].begin.index, 0);
  EXPECT_EQ(falling[0].end.index, 200);
  EXPECT_FLOAT_EQ(falling[0].volume, 0.6f);
  EXPECT_FLOAT_EQ(falling[0].avgPeak, 0.2f);
  EXPECT_FALSE(falling[0].hasChanceDual);
}

TEST_F(Windows, FlagsEveryEighthWindow) {
  // Each window louder than the one before, so none merges.
  std::vector<float> data;
  for (int w = 0; w < 17; ++w) data.insert(data.end(), 100, 0.05f * (w + 1));
  data.push_back(0);
  const auto windows = Cut(data);
  ASSERT_EQ(windows.size(), 17u);
  for (size_t i = 0; i < windows.size(); ++i) EXPECT_EQ(windows[i].hasChanceDual, i % 8 == 7) << i;
}

TEST(OnsetAnalysis, ReportsClipsItCannotAnalyse) {
  std::string error;
  bool completed = false;
  auto run = [&](const AudioClipPtr& clip, const std::string& name) {
    error.clear();
    NoteGenerator::GetNoteData(
        clip, [&](const AudioClipPtr&, const std::vector<float>&) { completed = true; },
        [&](const std::string& text) { error = text; }, name);
  };
  run(nullptr, "none");
  EXPECT_EQ(error, "Clip is null: ");
  // Silence has no beat; it is reported rather than cut into windows of no length.
  run(std::make_shared<AudioClip>(std::vector<int16_t>(44100 * 3), 1, 44100), "silence");
  EXPECT_EQ(error, "No tempo found: silence");
  EXPECT_FALSE(completed);
  // Without callbacks nothing is told, and nothing fails.
  NoteGenerator::GetNoteData(nullptr);
}

}  // namespace
}  // namespace lumo
