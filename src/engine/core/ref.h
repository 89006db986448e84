// Weak references: the only way to keep hold of an object or a component across frames.
#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <typeinfo>

namespace lumo {

/// Something a Ref can point at, and that can own subscriptions, tweens and downloads.
/// Main thread only.
class Tracked {
 public:
  Tracked();
  Tracked(const Tracked&) = delete;
  Tracked& operator=(const Tracked&) = delete;
  virtual ~Tracked();

 protected:
  /// Empties every Ref to this, ahead of the destructor.
  void Expire() { *m_slot = m_generation + 1; }

 private:
  template <class>
  friend class Ref;

  // Slots are reused but never freed, so a Ref can always look at its own.
  uint64_t* m_slot;
  uint64_t m_generation;
};

[[noreturn]] void ThrowEmptyRef(const std::type_info& pointerType);

/// False once its target is destroyed, and throws when dereferenced empty. It is trivially
/// copyable, and T may be incomplete where the Ref is only declared.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) {
    if (!target) return;
    const Tracked& tracked = *target;
    m_target = target;
    m_slot = tracked.m_slot;
    m_generation = tracked.m_generation;
  }
  template <class U>
  requires std::convertible_to<U*, T*> Ref(U& target) : Ref(static_cast<T*>(&target)) {}
  template <class U>
  requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Ref(const Ref<U>& other)
      : Ref(static_cast<T*>(other.Get())) {}

  T* Get() const { return m_slot && *m_slot == m_generation ? m_target : nullptr; }
  explicit operator bool() const { return Get() != nullptr; }
  T* operator->() const { return &**this; }
  T& operator*() const {
    T* target = Get();
    if (!target) ThrowEmptyRef(typeid(T*));
    return *target;
  }
  friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }

 private:
  T* m_target = nullptr;
  const uint64_t* m_slot = nullptr;
  uint64_t m_generation = 0;
};

/// Whose life a callback is tied to. Pass `this`.
using Owner = Ref<const Tracked>;

}  // namespace lumo
