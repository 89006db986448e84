/*
 * Mixes one source into the output, a block at a time. AddTo reads the playheads into a scratch
 * buffer, passes it through the processors and the pitch shifter, then adds it with a volume ramp.
 * The atomics carry position, seeks and ends to other threads.
 */
#include "engine/audio/voice.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/audio/mixer.h"

namespace lumo {

namespace {
// How far above full scale a processor may go: its sum with other voices must stay finite.
constexpr float kHeadroom = 16;
}  // namespace

void Voice::SwapClip(AudioClipPtr& clip) {
  m_main.clip.swap(clip);
  m_main.playing = false;
  m_main.position = 0;
}

void Voice::Play(uint64_t number) {
  if (number == m_lastEndedPlay) return;
  if (!m_main.playing) m_gain = m_controls.gain;
  m_play = number;
  m_main.playing = m_main.clip != nullptr;
}

void Voice::Seek(double seconds, uint64_t number) {
  m_main.position = m_main.clip ? std::round(seconds * m_main.clip->SampleRate()) : 0;
  // Stored before the seek's number, so a thread that sees the number does not read the time from
  // before the seek.
  m_time = seconds;
  m_lastSeek = number;
}

void Voice::PlayOneShot(Playhead& oneShot) {
  // True sorts above false, so a stopped head wins; with only playing heads at 200 and 900, the
  // one at 900 is replaced.
  const auto spent = [](const Playhead& head) { return std::pair(!head.playing, head.position); };
  std::swap(*std::ranges::max_element(m_oneShots, {}, spent), oneShot);
}

void Voice::AddTo(std::span<float> output, std::span<float> scratch) {
  const bool sounding = IsSounding();
  if (!std::exchange(m_wasSounding, sounding) && sounding) m_gain = m_controls.gain;
  // A chain runs on over silence, so that an echo can fade out after its clip.
  if (!sounding && m_chain.empty()) return;

  std::ranges::fill(scratch, 0.0f);
  if (sounding) ReadClips(scratch);
  if (!m_chain.empty()) RunChain(scratch);
  m_shifter.Process(scratch, m_group ? m_group->Pitch() : 1);

  // A change of volume is spread over the block, or it would click.
  const float from = std::exchange(m_gain, m_controls.gain);
  if (from == 0 && m_gain == 0) return;
  const size_t count = output.size();
  const float slope = (m_gain - from) / static_cast<float>(count);
  const float* in = scratch.data();
  float* out = output.data();
  // From 0 to 1 over 4 samples the factors are 0, 0.25, 0.5 and 0.75; the next block starts at 1.
  for (size_t i = 0; i < count; ++i) out[i] += in[i] * (from + slope * static_cast<float>(i));
}

bool Voice::IsSounding() const {
  return m_main.playing || std::ranges::any_of(m_oneShots, &Playhead::playing);
}

void Voice::ReadClips(std::span<float> block) {
  for (Playhead& oneShot : m_oneShots) oneShot.AddTo(block, m_controls.pitch, false);
  if (!m_main.playing) return;
  m_main.AddTo(block, m_controls.pitch, m_controls.looping);
  m_time = m_main.position / m_main.clip->SampleRate();
  if (!m_main.playing) m_lastEndedPlay = m_play;
}

void Voice::RunChain(std::span<float> block) {
  for (const auto& processor : m_chain) processor->Process(block, Mixer::kChannels);
  for (float *sample = block.data(), *end = sample + block.size(); sample < end; ++sample) {
    // NaN fails both comparisons, so it goes on to become 0, as infinity does; 20 becomes 16.
    if (*sample >= -kHeadroom && *sample <= kHeadroom) continue;
    *sample = std::isfinite(*sample) ? std::copysign(kHeadroom, *sample) : 0;
  }
}

}  // namespace lumo
