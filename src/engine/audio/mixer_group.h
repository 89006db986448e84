// Parameters shared by the sources that play into one group.
#pragma once

#include <atomic>
#include <optional>
#include <string_view>

namespace lumo {

class MixerGroup {
 public:
  /// Shifts the group's pitch by a factor, held to 0.5..2, without changing its speed.
  static constexpr std::string_view kPitchParameter = "Master.Pitch";

  /// False, with nothing changed, for an unknown parameter or a value that is not finite.
  bool SetFloat(std::string_view parameter, float value);
  std::optional<float> GetFloat(std::string_view parameter) const;

  /// Any thread.
  float Pitch() const { return m_pitch; }

 private:
  std::atomic<float> m_pitch = 1;
};

}  // namespace lumo
