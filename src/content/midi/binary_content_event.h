// One event of a MIDI track: its timing, its kind and the values it carries.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "content/midi/binary_content_helper.h"

namespace lumo {

struct BinaryContentEvent {
  /// A slot of `Parameters`: a number, a text or raw bytes, or nothing.
  using Parameter = std::variant<std::monostate, uint32_t, std::string, std::vector<uint8_t>>;

  bool isChannelEvent() const { return midiMetaEvent == BinaryContentHelper::MidiMetaEvent::None; }

  /// Ticks since the previous event; merging the tracks rewrites it to fit the merged order.
  uint32_t sampleTime = 0;
  /// Ticks since the previous event, as read.
  uint32_t deltaTime = 0;
  uint64_t deltaTimeFromStart = 0;
  BinaryContentHelper::MidiMetaEvent midiMetaEvent = BinaryContentHelper::MidiMetaEvent::None;
  BinaryContentHelper::MidiChannelEvent midiChannelEvent =
      BinaryContentHelper::MidiChannelEvent::None;
  std::array<Parameter, 5> Parameters;
  uint8_t parameter1 = 0;
  uint8_t parameter2 = 0;
  uint8_t channel = 0;
};

/// Tracks and the merged track share their events.
using BinaryContentEventPtr = std::shared_ptr<BinaryContentEvent>;

}  // namespace lumo
