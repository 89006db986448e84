/*
 * Turns 16-bit samples into floats, derives the beat timing from an estimated tempo, and cuts the
 * sound into windows that begin where it gets louder. The constructor sets StepSamples, the window
 * length, which stays 0 without a tempo. GetSampleEvent then cuts and measures the windows and
 * stores the two first-beat times, and GetPerfectPeakNote merges those that do not rise.
 */
#include "audio/analysis/audio_info.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/audio/tempo_estimator.h"

namespace lumo {

namespace {

AudioInfo::SampleInfo At(const std::vector<float>& data, int index, double sampleDuration) {
  // An index outside the data keeps its number and time and only reads as a value of 0.
  const bool inside = index >= 0 && static_cast<size_t>(index) < data.size();
  return {index, index * sampleDuration, inside ? data[index] : 0.0};
}

/// Measures [from, to) into `window`; false for a silent one.
bool Measure(const std::vector<float>& data, int from, int to, double sampleDuration,
             AudioInfo::PeakSampleInfo& window) {
  window.min = {0, 0, 0};
  window.max = {0, 0, 0};
  double sum = 0, squares = 0;
  int count = 0;
  bool haveMax = false;
  for (int i = std::max(from, 0); i < to && static_cast<size_t>(i) < data.size(); ++i) {
    const double x = data[i];
    ++count;
    sum += std::fabs(x);
    squares += x * x;
    // haveMax lets the first sample in even when it is 0, so the index of max lies inside the
    // window instead of staying at the 0 set above.
    if (!haveMax || std::fabs(x) > std::fabs(window.max.waveValue)) {
      window.max = At(data, i, sampleDuration);
      haveMax = true;
    }
    if (std::fabs(x) < std::fabs(window.min.waveValue)) window.min = At(data, i, sampleDuration);
  }
  // This also catches a range that held no samples, so the divisions below never see a count of 0.
  if (sum <= 0) return false;
  window.avgPeak = static_cast<float>(sum / count);
  window.volume = static_cast<float>(std::sqrt(squares / count));
  return true;
}

}  // namespace

void AudioInfo::PeakSampleInfo::CombinePeak(const PeakSampleInfo& other) {
  // begin is left alone, so a merged window keeps its onset time while its end moves on.
  end = other.end;
  min = other.min;
  max = other.max;
  avgPeak = other.avgPeak;
  avgRange = other.avgRange;
}

void AudioInfo::PeakSampleInfo::Calculate(const std::vector<float>& data, float sampleDuration) {
  PeakSampleInfo measured = *this;
  // For a silent range only the two extremes change; avgPeak and volume keep their former values.
  if (Measure(data, begin.index, end.index, sampleDuration, measured)) {
    *this = measured;
  } else {
    min = measured.min;
    max = measured.max;
  }
}

std::string AudioInfo::PeakSampleInfo::ToString() const {
  return fmt::format("begin: {} - end: {} - avg peak: {}max: {}  index : {}", begin.index,
                     end.index, avgPeak, max.waveValue, max.index);
}

AudioInfo::AudioInfo(const AudioClip& clip, std::string name) : Name(std::move(name)) {
  // Both counts are in frames, while Data below interleaves the channels and is indexed by single
  // values.
  Samples = SamplesEachChannel = static_cast<int>(clip.Frames());
  Channels = clip.Channels();
  Frequency = clip.SampleRate();
  SamplesPerSecond = static_cast<float>(Frequency);
  Duration = clip.Length();

  BPM = FoldBPM(TempoEstimator::Estimate(clip));
  if (BPM > 0) {
    BPS = static_cast<float>(BPM) / 60;
    DurationBeat = 60.0f / static_cast<float>(BPM);
    // Half a beat in frames: 120 BPM at 44100 Hz gives 0.5 s * 0.5 * 44100 = 11025.
    StepSamples = static_cast<int>(DurationBeat * 0.5f * static_cast<float>(Frequency));
  }

  const std::span<const int16_t> samples = clip.Samples();
  Data.resize(samples.size());
  // Scales the 16-bit range to -1 up to just below 1: -32768 becomes -1 and 16384 becomes 0.5.
  for (size_t i = 0; i < samples.size(); ++i) Data[i] = static_cast<float>(samples[i]) / 32768.0f;
  ChannelsData.assign(Channels, {});
  for (auto& channel : ChannelsData) channel.reserve(SamplesEachChannel);
  // Deals the interleaved values out in turn: with two channels, even indices go to the first and
  // odd ones to the second.
  for (size_t i = 0; i < Data.size(); ++i) ChannelsData[i % Channels].push_back(Data[i]);
}

int AudioInfo::FoldBPM(int bpm) {
  // 250 becomes 125 and 70 becomes 140, while 0 stays 0, so the constructor can still tell that
  // there is no tempo.
  if (bpm > MAX_BPM_TO_GEN) return bpm / 2;
  if (bpm < MIN_BPM_TO_GEN) return bpm * 2;
  return bpm;
}

std::string AudioInfo::ToString() const {
  return fmt::format(fmt::runtime(LOG_FORMAT), Channels, Samples, Frequency, Duration, BPM, Name);
}

int AudioInfo::GetFirstWave(const std::vector<float>* data, float minBeat) {
  if (!data) return 0;
  for (size_t i = 0; i < data->size(); ++i)
    if (std::fabs((*data)[i]) >= minBeat) return static_cast<int>(i);
  // 0 also stands for no sample reaching minBeat, so a caller cannot tell that from a first sample
  // that is loud enough.
  return 0;
}

float AudioInfo::GetAvgValueBuffer(const std::vector<float>& data, int from, int to,
                                   float minValue) {
  // The range must lie inside the data. One that reaches the end gives 0, not a shorter average,
  // and so reads as silence in GetPerfectPeakNote.
  if (from < 0 || to >= static_cast<int>(data.size()) || from >= to) return 0;
  double sum = 0;
  int count = 0;
  for (int i = from; i < to; ++i) {
    const float magnitude = std::fabs(data[i]);
    // Quieter samples leave both the sum and the count, so they do not pull the average down.
    if (magnitude < minValue) continue;
    sum += magnitude;
    ++count;
  }
  return count ? static_cast<float>(sum / count) : 0;
}

int AudioInfo::GetFirstBPM(const std::vector<float>& data, int sampleEachSegment,
                           int segmentCount) {
  if (data.empty()) return 0;
  const int first = GetFirstWave(&data, MIN_BEAT_LEVEL);
  if (segmentCount <= 0) return first;
  const int size = static_cast<int>(data.size());
  int at = first;
  double reference = data[first];
  for (int segment = 0; segment < segmentCount && at < size; ++segment) {
    // A stretch is at least one sample long, so the loop moves on and the mean below never divides
    // by 0.
    const int to = std::min(size, at + std::max(sampleEachSegment, 1));
    double sum = 0;
    for (int i = at; i < to; ++i) sum += std::fabs(data[i]);
    const double mean = sum / (to - at);
    // The first stretch whose mean magnitude jumps by more than 0.15 over the one before gives the
    // result: 0.12 followed by 0.30 returns the start of the second. With no such jump, the first
    // audible sample is returned.
    if (mean - reference > 0.15) return at;
    at = to;
    reference = mean;
  }
  return first;
}

std::vector<AudioInfo::PeakSampleInfo> AudioInfo::GeneratePeaks(const std::vector<float>& data,
                                                                int totalChannels,
                                                                bool findFirstBPM) {
  return GetPerfectPeakNote(data, std::max(1, totalChannels), findFirstBPM, 0);
}

std::vector<AudioInfo::PeakSampleInfo> AudioInfo::GetSampleEvent(const std::vector<float>& data,
                                                                 int totalChannels, bool firstBPM) {
  std::vector<PeakSampleInfo> windows;
  const int n = std::max(1, totalChannels);
  const int step = StepSamples;
  const int size = static_cast<int>(data.size());
  const int first = std::max(GetFirstWave(&data, MIN_BEAT_LEVEL), 0);
  const int start = firstBPM ? std::max(GetFirstBPM(data, 30, 3000), 0) : first;
  // An index counts single interleaved values, so it lasts 1 / (rate * channels): in stereo at
  // 44100 Hz, index 88200 is at 1 second.
  const double sampleDuration = 1.0 / (static_cast<double>(SamplesPerSecond) * n);
  TimeAppearFirstBPM = static_cast<float>(sampleDuration * start);
  TimeAppearFirstBeat = static_cast<float>(sampleDuration * first);

  auto add = [&](int from, int to) {
    if (from >= to) return;
    PeakSampleInfo window;
    window.begin = At(data, from, sampleDuration);
    window.end = At(data, to, sampleDuration);
    if (!Measure(data, from, to, sampleDuration, window)) return;
    // Counted before the window is added, so the 8th, 16th and so on get the flag. Silent windows
    // do not count, but those merged later do.
    window.hasChanceDual = windows.size() % 8 == 7;
    windows.push_back(window);
  };
  // Sound ahead of the detected beat becomes one window of its own if it lasts at least a step.
  // Without firstBPM, start equals first and nothing is added.
  if (start - first >= step) add(first, start);
  // Scaled by the channel count to stay half a beat long in interleaved values: 11025 frames in
  // stereo are 22050 values. 64 bits keep the loop's last addition from overflowing.
  const int64_t stride = static_cast<int64_t>(n) * step;
  for (int64_t b = start; b <= size - 1; b += stride)
    add(static_cast<int>(b), static_cast<int>(std::min<int64_t>(b + stride, size - 1)));
  return windows;
}

std::vector<AudioInfo::PeakSampleInfo> AudioInfo::GetPerfectPeakNote(const std::vector<float>& data,
                                                                     int totalChannels,
                                                                     bool firstBPM, float minBeat) {
  // Without a tempo there is no window length, and no end to the cut.
  if (StepSamples <= 0) return {};
  std::vector<PeakSampleInfo> windows = GetSampleEvent(data, totalChannels, firstBPM);
  const int half = StepSamples / 2;
  std::vector<PeakSampleInfo> kept;
  kept.reserve(windows.size());
  if (!windows.empty()) kept.push_back(windows[0]);
  // Each window is tested against the grown one before it: the same as removing it in place.
  for (size_t i = 1; i < windows.size(); ++i) {
    const int f = windows[i].begin.index;
    const float rise = GetAvgValueBuffer(data, f, f + half);
    // A window stands if the stretch after its start is at least as loud as the equal one before
    // it: 0.3 after 0.2 is kept, 0.1 after 0.2 is merged. A start too early to have a full stretch
    // before it is merged too. The first window was kept untested, so kept.back() exists.
    if (f < half || rise < minBeat || rise < GetAvgValueBuffer(data, f - half, f)) {
      kept.back().CombinePeak(windows[i]);
    } else {
      kept.push_back(windows[i]);
    }
  }
  return kept;
}

}  // namespace lumo
