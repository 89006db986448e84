/*
 * Gives each Tracked a slot that holds its generation number; a Ref copies that number and is good
 * while the two still match. Destruction raises the number and frees the slot for reuse.
 */
#include "engine/core/ref.h"

#include <deque>
#include <stdexcept>
#include <vector>

#include "engine/core/text.h"

namespace lumo {
namespace {

struct Slots {
  // A deque, because growing it at the end leaves existing elements where they are, and each
  // m_slot points at one.
  std::deque<uint64_t> generations;
  std::vector<uint64_t*> free;
};

Slots& AllSlots() {
  // Never destroyed: statics may still hold Refs while the process exits.
  static Slots& slots = *new Slots;
  return slots;
}

}  // namespace

Tracked::Tracked() {
  Slots& slots = AllSlots();
  if (slots.free.empty()) {
    m_slot = &slots.generations.emplace_back(0);
  } else {
    m_slot = slots.free.back();
    slots.free.pop_back();
  }
  m_generation = *m_slot;
}

Tracked::~Tracked() {
  // The slot then holds m_generation + 1, which the next Tracked takes as its own: old Refs carry
  // 0, the newcomer 1.
  Expire();
  AllSlots().free.push_back(m_slot);
}

void ThrowEmptyRef(const std::type_info& pointerType) {
  throw std::logic_error("use of a missing or destroyed " + text::TypeName(pointerType));
}

}  // namespace lumo
