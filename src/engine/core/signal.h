// A list of listeners, each tied to an owner and dropped with it.
#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/faults.h"
#include "engine/core/ref.h"

namespace lumo {

using Action = std::function<void()>;

/// Listeners run in the order they were connected. One connected during an Emit waits for the
/// next, one disconnected during it is skipped, and one that throws is a fault that stops no other.
template <class... Args>
class Signal {
 public:
  Signal() = default;
  Signal(const Signal&) = delete;
  Signal& operator=(const Signal&) = delete;
  ~Signal() { Clear(); }

  void Connect(Owner owner, std::function<void(Args...)> listener) {
    if (!m_state) m_state = std::make_shared<State>();
    m_state->Prune();
    m_state->slots.push_back(std::make_unique<Slot>(Slot{owner, std::move(listener)}));
  }
  template <class T, class Base, class Result, class... Params>
  void Connect(T* owner, Result (Base::*method)(Params...)) {
    Connect(owner, [owner, method](Args... args) { (owner->*method)(args...); });
  }

  /// Removes every listener of that owner.
  void Disconnect(Owner owner) {
    if (!m_state) return;
    for (auto& slot : m_state->slots) {
      if (slot->owner == owner) slot->owner = nullptr;
    }
  }
  void Clear() {
    if (!m_state) return;
    for (auto& slot : m_state->slots) slot->owner = nullptr;
    m_state->Prune();
  }
  bool HasListeners() const {
    return m_state && std::ranges::any_of(m_state->slots, [](auto& slot) { return !!slot->owner; });
  }

  void Emit(Args... args) const {
    // A listener may destroy the signal itself.
    const std::shared_ptr<State> state = m_state;
    if (!state) return;
    ++state->emitting;
    for (size_t i = 0, count = state->slots.size(); i < count; ++i) {
      Slot& slot = *state->slots[i];
      if (slot.owner) Faults::Guard("a listener", [&] { slot.listener(args...); });
    }
    --state->emitting;
  }

 private:
  struct Slot {
    Owner owner;
    std::function<void(Args...)> listener;
  };
  struct State {
    std::vector<std::unique_ptr<Slot>> slots;
    int emitting = 0;

    void Prune() {
      if (emitting == 0) std::erase_if(slots, [](auto& slot) { return !slot->owner; });
    }
  };

  std::shared_ptr<State> m_state;
};

/// Wraps a callback so that it does nothing once `owner` is gone.
template <class Callback>
auto TiedTo(Owner owner, Callback callback) {
  return [owner, callback = std::move(callback)](auto&&... args) mutable {
    if (owner) callback(std::forward<decltype(args)>(args)...);
  };
}

}  // namespace lumo
