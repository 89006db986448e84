// A clip's facts and samples, and the cutting of its sound into onset windows: half a beat each
// at the clip's tempo, silent ones dropped, and those that do not rise above the sound before
// them merged into the window before.
#pragma once

#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"

namespace lumo {

class AudioInfo {
 public:
  static constexpr float MIN_BEAT_LEVEL = 0.05f;
  static constexpr int MAX_BPM_TO_GEN = 200;
  static constexpr int MIN_BPM_TO_GEN = 80;
  static constexpr std::string_view LOG_FORMAT =
      "Channels: {0}, Samples: {1}, Frequency: {2}, Duration: {3}, BPM: {4}, FilePath: {5}";

  /// One sample: where it is in `Data`, when, and its signed value.
  struct SampleInfo {
    int index = 0;
    double timeAppear = 0;
    double waveValue = 0;
  };

  /// One analysis window.
  struct PeakSampleInfo {
    SampleInfo begin;
    SampleInfo end;
    /// Starts at 0 and only a quieter sample replaces it, so it stays there.
    SampleInfo min;
    /// The loudest sample by magnitude, the earliest of equals.
    SampleInfo max;
    float avgPeak = 0;
    float avgRange = 0;
    /// Root mean square.
    float volume = 0;
    /// Set on every eighth window.
    bool hasChanceDual = false;

    /// Takes the other's end, extremes and averages, keeping its own volume and flag.
    void CombinePeak(const PeakSampleInfo& other);
    /// Measures the window again from `data`.
    void Calculate(const std::vector<float>& data, float sampleDuration);
    double GetDuration() const { return end.timeAppear - begin.timeAppear; }
    std::string ToString() const;
  };

  /// Reads every sample and estimates the tempo, which may be 0 for a clip without a beat.
  explicit AudioInfo(const AudioClip& clip, std::string name = {});

  std::vector<PeakSampleInfo> GeneratePeaks(const std::vector<float>& data, int totalChannels,
                                            bool findFirstBPM);
  /// Empty when the tempo is unknown.
  std::vector<PeakSampleInfo> GetPerfectPeakNote(const std::vector<float>& data, int totalChannels,
                                                 bool firstBPM, float minBeat = 0);

  /// Into MIN_BPM_TO_GEN..MAX_BPM_TO_GEN, once: a tempo above is halved and one below doubled.
  static int FoldBPM(int bpm);

  static int GetFirstWave(const std::vector<float>* data, float minBeat = 0);
  static float GetAvgValueBuffer(const std::vector<float>& data, int from, int to,
                                 float minValue = 0);
  static int GetFirstBPM(const std::vector<float>& data, int sampleEachSegment, int segmentCount);

  /// The facts, in the words of LOG_FORMAT.
  std::string ToString() const;

  std::string Name;
  int BPM = 0;
  float Duration = 0;
  int Frequency = 0;
  int Channels = 0;
  int Samples = 0;
  int SamplesEachChannel = 0;
  float SamplesPerSecond = 0;
  float BPS = 0;
  float DurationBeat = 0;
  int StepSamples = 0;
  float TimeAppearFirstBPM = 0;
  float TimeAppearFirstBeat = 0;
  std::vector<std::vector<float>> ChannelsData;
  std::vector<float> Data;

 private:
  std::vector<PeakSampleInfo> GetSampleEvent(const std::vector<float>& data, int totalChannels,
                                             bool firstBPM);
};

}  // namespace lumo
