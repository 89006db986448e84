// A list of listeners that an ad provider raises, in the order they were added.
#pragma once

#include <functional>
#include <vector>

namespace lumo {

template <class... Args>
class AdEvent {
 public:
  void operator+=(std::function<void(Args...)> listener) {
    m_listeners.push_back(std::move(listener));
  }
  /// A listener may add another, which hears the next raise.
  void operator()(Args... args) const {
    const auto listeners = m_listeners;
    for (const auto& listener : listeners) listener(args...);
  }
  bool empty() const { return m_listeners.empty(); }

 private:
  std::vector<std::function<void(Args...)>> m_listeners;
};

}  // namespace lumo
