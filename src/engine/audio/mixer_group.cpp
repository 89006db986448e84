/*
 * Holds one pitch factor behind a lookup by parameter name; a finite value out of range is
 * clamped, so 3 reads back as 2.
 */
#include "engine/audio/mixer_group.h"

#include <algorithm>
#include <cmath>

namespace lumo {

bool MixerGroup::SetFloat(std::string_view parameter, float value) {
  if (parameter != kPitchParameter || !std::isfinite(value)) return false;
  m_pitch = std::clamp(value, 0.5f, 2.0f);
  return true;
}

std::optional<float> MixerGroup::GetFloat(std::string_view parameter) const {
  if (parameter != kPitchParameter) return std::nullopt;
  return Pitch();
}

}  // namespace lumo
