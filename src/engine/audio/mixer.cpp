/*
 * Runs the posted commands, then mixes the voices block by block into the output, limits the sum
 * and records it in the history. The main thread edits its own list of voices and posts a copy, so
 * the rendering thread never reads a list while it changes.
 */
#include "engine/audio/mixer.h"

#include <algorithm>

#include "engine/audio/voice.h"
#include "engine/core/run.h"
#include "engine/core/time.h"

namespace lumo {

Mixer& Mixer::Current() { return PerRun<Mixer>(); }

void Mixer::Render(std::span<float> output) {
  m_commands.RunPending();
  std::ranges::fill(output, 0.0f);
  // The scratch buffer holds one block, so 600 frames go as 256, 256 and 88.
  while (output.size() >= kChannels) {
    const size_t frames = std::min<size_t>(output.size() / kChannels, kBlockFrames);
    if (!m_paused) RenderBlock(output.first(frames * kChannels));
    output = output.subspan(frames * kChannels);
    // Counts paused frames too, so the rendered clock keeps running through a pause.
    m_framesRendered += static_cast<int64_t>(frames);
  }
}

void Mixer::RenderBlock(std::span<float> block) {
  const std::span<float> scratch = std::span(m_scratch).first(block.size());
  for (const auto& voice : m_mixedVoices) voice->AddTo(block, scratch);
  for (float *sample = block.data(), *end = sample + block.size(); sample < end; ++sample) {
    *sample = *sample > 1 ? 1 : *sample < -1 ? -1 : *sample;
  }
  m_history.Write(block, kChannels);
}

double Mixer::Clock() const {
  return m_realClock ? MonotonicSeconds() : static_cast<double>(m_framesRendered) / kSampleRate;
}

void Mixer::Add(std::shared_ptr<Voice> voice) {
  m_voices.push_back(std::move(voice));
  SendVoices();
}

void Mixer::Remove(const std::shared_ptr<Voice>& voice) {
  std::erase(m_voices, voice);
  SendVoices();
}

void Mixer::SendVoices() {
  // The swap leaves the old list in the command, so Collect frees it on the main thread.
  Post([this, voices = m_voices]() mutable { m_mixedVoices.swap(voices); });
}

}  // namespace lumo
