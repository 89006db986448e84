/*
 * Names are looked up in the subclass's table and become indices into the processor's values;
 * enabling puts that processor into the chain of the audio source on the same object, and
 * disabling takes it out.
 */
#include "engine/audio/audio_filter.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_source.h"
#include "engine/object/scene_object.h"

namespace lumo {

void AudioFilter::Init(std::shared_ptr<AudioFilterProcessor> processor,
                       std::span<const Parameter> parameters) {
  m_processor = std::move(processor);
  for (size_t i = 0; i < parameters.size(); ++i) m_processor->SetValue(i, parameters[i].initial);
}

std::optional<size_t> AudioFilter::IndexOf(std::string_view name) const {
  const auto parameters = Parameters();
  for (size_t i = 0; i < parameters.size(); ++i)
    if (parameters[i].name == name) return i;
  return std::nullopt;
}

bool AudioFilter::Set(std::string_view name, float value) {
  const auto index = IndexOf(name);
  // std::clamp would let a NaN through, since its comparisons are all false.
  if (!index || !std::isfinite(value)) return false;
  const Parameter& parameter = Parameters()[*index];
  m_processor->SetValue(*index, std::clamp(value, parameter.min, parameter.max));
  // Called after the store, so that an override can read the new value.
  Changed(*index);
  return true;
}

std::optional<float> AudioFilter::Get(std::string_view name) const {
  const auto index = IndexOf(name);
  if (!index) return std::nullopt;
  return m_processor->Value(*index);
}

void AudioFilter::OnEnable() {
  AudioSource* source = Object().Get<AudioSource>();
  if (!source) return;
  m_source = *source;
  source->AddProcessor(m_processor);
}

void AudioFilter::OnDisable() {
  // Empty if OnEnable found no source beside the filter.
  if (m_source) m_source->RemoveProcessor(*m_processor);
  m_source = {};
}

}  // namespace lumo
