#include "engine/audio/tempo_estimator.h"

#include <cmath>

#include <soundtouch/BPMDetect.h>

namespace lumo {

namespace {

constexpr double kHopSeconds = 0.005;
constexpr double kSlowest = 45;
constexpr double kFastest = 240;

/// How much the sound swells, hop by hop: the rise of its loudness, never its fall.
std::vector<float> OnsetEnvelope(const AudioClip& clip) {
  const auto hop = std::max<size_t>(1, static_cast<size_t>(kHopSeconds * clip.SampleRate()));
  const std::span<const int16_t> samples = clip.Samples();
  const size_t channels = clip.Channels();
  std::vector<float> envelope;
  envelope.reserve(clip.Frames() / hop + 1);
  float previous = 0;
  for (size_t frame = 0; frame < clip.Frames(); frame += hop) {
    const size_t end = std::min(clip.Frames(), frame + hop);
    double energy = 0;
    for (size_t i = frame * channels; i < end * channels; ++i)
      energy += double(samples[i]) * samples[i];
    const auto level = static_cast<float>(std::sqrt(energy / double((end - frame) * channels)));
    envelope.push_back(std::max(0.0f, level - previous));
    previous = level;
  }
  // Spread each rise over a few hops, so that a beat that falls between hops still lines up.
  for (int pass = 0; pass < 2; ++pass) {
    float before = 0;
    for (size_t i = 0; i < envelope.size(); ++i) {
      const float here = envelope[i];
      const float after = i + 1 < envelope.size() ? envelope[i + 1] : 0;
      envelope[i] = 0.25f * before + 0.5f * here + 0.25f * after;
      before = here;
    }
  }
  return envelope;
}

/// How well the envelope lines up with itself one beat of that tempo later.
double Agreement(const std::vector<float>& envelope, double bpm) {
  const double lag = 60.0 / bpm / kHopSeconds;
  const auto whole = static_cast<size_t>(lag);
  const double part = lag - static_cast<double>(whole);
  if (whole + 1 >= envelope.size()) return 0;
  double sum = 0;
  for (size_t i = 0; i + whole + 1 < envelope.size(); ++i) {
    const double later = envelope[i + whole] * (1 - part) + envelope[i + whole + 1] * part;
    sum += envelope[i] * later;
  }
  return sum / static_cast<double>(envelope.size() - whole - 1);
}

/// The fastest tempo that lines up nearly as well as the best one, by a scan.
double Scan(const std::vector<float>& envelope) {
  double best = 0;
  std::vector<std::pair<double, double>> scores;
  for (double bpm = kSlowest; bpm <= kFastest; bpm += 0.25) {
    scores.emplace_back(bpm, Agreement(envelope, bpm));
    best = std::max(best, scores.back().second);
  }
  if (best <= 0) return 0;
  double fastest = 0;
  for (const auto& [bpm, score] : scores)
    if (score >= 0.9 * best) fastest = bpm;
  // Refine about it: the grid's best neighbour.
  double refined = fastest;
  double top = 0;
  for (double bpm = fastest - 1; bpm <= fastest + 1; bpm += 0.05) {
    const double score = Agreement(envelope, bpm);
    if (score > top) top = score, refined = bpm;
  }
  return refined;
}

}  // namespace

int TempoEstimator::Estimate(const AudioClip& clip) {
  if (clip.Frames() == 0) return 0;
  double bpm = 0;
  try {
    soundtouch::BPMDetect detector(clip.Channels(), clip.SampleRate());
    constexpr size_t kChunkFrames = 4096;
    std::vector<float> chunk(kChunkFrames * clip.Channels());
    const std::span<const int16_t> samples = clip.Samples();
    for (size_t frame = 0; frame < clip.Frames(); frame += kChunkFrames) {
      const size_t frames = std::min(kChunkFrames, clip.Frames() - frame);
      const auto in = samples.subspan(frame * clip.Channels(), frames * clip.Channels());
      for (size_t i = 0; i < in.size(); ++i) chunk[i] = static_cast<float>(in[i]) / 32768.0f;
      detector.inputSamples(chunk.data(), static_cast<int>(frames));
    }
    bpm = detector.getBpm();
  } catch (const std::exception&) {
    // It refuses rates it cannot decimate; the scan below still applies.
    bpm = 0;
  }
  if (!std::isfinite(bpm)) bpm = 0;

  // The detector can land on a third of the beat, and knows nothing above 190 a minute. Its
  // answer is checked against how the sound lines up with itself.
  const std::vector<float> envelope = OnsetEnvelope(clip);
  if (bpm <= 0) {
    bpm = Scan(envelope);
  } else if (bpm < 80) {
    const double own = Agreement(envelope, bpm);
    const double twice = Agreement(envelope, 2 * bpm);
    const double thrice = Agreement(envelope, 3 * bpm);
    if (thrice >= 0.8 * own && thrice > 1.5 * twice) bpm *= 3;
  }
  return bpm > 0 ? static_cast<int>(std::lround(bpm)) : 0;
}

}  // namespace lumo
