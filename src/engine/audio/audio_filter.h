// Base of the filters that sit beside an audio source and rework its sound: named parameters
// that the main thread sets, and a processor in the source's chain that reads them.
#pragma once

#include <atomic>
#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "engine/audio/audio_processor.h"
#include "engine/object/component.h"

namespace lumo {

class AudioSource;

/// Its parameters are atomics that the processor reads once a block, so that no change tears.
class AudioFilterProcessor : public AudioProcessor {
 public:
  explicit AudioFilterProcessor(size_t parameters) : m_values(parameters) {}

  float Value(size_t index) const { return m_values[index].load(std::memory_order_relaxed); }
  void SetValue(size_t index, float value) {
    m_values[index].store(value, std::memory_order_relaxed);
  }

 private:
  std::vector<std::atomic<float>> m_values;
};

class AudioFilter : public Component {
 public:
  struct Parameter {
    std::string_view name;
    float min;
    float max;
    float initial;
    /// Kept for old scenes; it no longer changes the sound.
    bool obsolete = false;
  };

  /// In the order the filter declares them.
  virtual std::span<const Parameter> Parameters() const = 0;

  /// Holds the value to the parameter's range. False for an unknown name or a value that is not
  /// finite.
  bool Set(std::string_view name, float value);
  std::optional<float> Get(std::string_view name) const;

  void OnEnable() override;
  void OnDisable() override;

 protected:
  /// `processor` holds one value for each of `parameters`, in their order, which starts at its
  /// initial value. Constructors call it, and so pass the table that Parameters returns.
  void Init(std::shared_ptr<AudioFilterProcessor> processor, std::span<const Parameter> parameters);
  /// For filters whose parameters move together.
  virtual void Changed(size_t /*index*/) {}
  const std::shared_ptr<AudioFilterProcessor>& Processor() const { return m_processor; }
  std::optional<size_t> IndexOf(std::string_view name) const;

 private:
  std::shared_ptr<AudioFilterProcessor> m_processor;
  Ref<AudioSource> m_source;
};

}  // namespace lumo
