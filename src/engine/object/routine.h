// Work that spans frames: a coroutine owned by a component, and the things it can wait for.
//
// A routine runs at once up to its first wait, and ends when its object is deactivated or
// destroyed. It takes its parameters by value, is never a capturing lambda, and never hands a
// callback a reference to its locals (share a Pending with the callback instead).
#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>

#include "engine/core/ref.h"

namespace lumo {

class RunningRoutine;

class [[nodiscard]] Routine {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  struct promise_type {
    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }

    RunningRoutine* running = nullptr;
    std::exception_ptr error;
  };

  Routine(Routine&& other) noexcept : m_handle(std::exchange(other.m_handle, {})) {}
  ~Routine() {
    if (m_handle) m_handle.destroy();
  }

  // Awaiting a routine runs it to its end as part of the caller.
  bool await_ready() const { return false; }
  void await_suspend(Handle caller);
  void await_resume() const;

 private:
  friend class RunningRoutine;
  explicit Routine(Handle handle) : m_handle(handle) {}

  Handle m_handle;
};

/// A started routine. An empty or finished one is safe to stop.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(RunningRoutine& routine);

  bool IsRunning() const;
  void Stop();

 private:
  Ref<RunningRoutine> m_routine;
};

/// A wait on a clock. It always suspends, so a loop around a zero wait cannot hang the frame.
struct TimedWait {
  enum class Clock { Game, Real, EndOfFrame };

  bool await_ready() const { return false; }
  void await_suspend(Routine::Handle routine) const;
  void await_resume() const {}

  Clock clock;
  float seconds;
};

inline TimedWait Seconds(float seconds) { return {TimedWait::Clock::Game, seconds}; }
inline TimedWait RealSeconds(float seconds) { return {TimedWait::Clock::Real, seconds}; }
inline TimedWait NextFrame() { return Seconds(0); }
/// Resumes after the frame has been drawn.
inline TimedWait EndOfFrame() { return {TimedWait::Clock::EndOfFrame, 0}; }

void SuspendUntil(Routine::Handle routine, std::function<bool()> condition);

/// Tests its predicate once a frame, and does not suspend if it already holds.
/// GCC 12 destroys a lambda written inside a co_await expression twice, hence the constraint:
/// capture `this`, Refs and numbers, and the routine's own locals by reference.
template <class Predicate>
requires std::is_trivially_copyable_v<Predicate>
class WaitUntil {
 public:
  explicit WaitUntil(Predicate predicate) : m_predicate(predicate) {}

  bool await_ready() { return m_predicate(); }
  void await_suspend(Routine::Handle routine) { SuspendUntil(routine, m_predicate); }
  void await_resume() const {}

 private:
  Predicate m_predicate;
};

/// An answer that a callback gives and a routine waits for. Either may outlive the other.
///
///   Pending<bool> online;
///   CheckInternet(online.Callback());
///   if (!co_await online) co_return;
template <class T>
class Pending {
 public:
  std::function<void(T)> Callback() const {
    return [answer = m_answer](T value) { *answer = std::move(value); };
  }
  bool IsReady() const { return m_answer->has_value(); }

  struct Awaiter {
    bool await_ready() const { return answer->has_value(); }
    void await_suspend(Routine::Handle routine) const {
      SuspendUntil(routine, [answer = answer] { return answer->has_value(); });
    }
    T await_resume() const { return **answer; }

    const std::optional<T>* answer;
  };
  Awaiter operator co_await() const& { return {m_answer.get()}; }
  void operator co_await() && = delete;

 private:
  std::shared_ptr<std::optional<T>> m_answer = std::make_shared<std::optional<T>>();
};

}  // namespace lumo
