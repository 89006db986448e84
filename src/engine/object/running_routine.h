// A routine that has been started: its coroutines, its owner, and what it is waiting for.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/object/routine.h"

namespace lumo {

class Component;

/// For the engine only; game code holds a RoutineHandle.
class RunningRoutine : public Tracked {
 public:
  static RoutineHandle Start(Component& owner, Routine routine);
  /// Resumes every routine whose wait is over, oldest first.
  static void ResumeAll();
  static void ResumeAtEndOfFrame();
  static void FreeEnded();

  RunningRoutine(Component& owner, Routine routine);

  /// Only marks it: it may be the one running, so it is freed later, when it cannot be.
  void Stop();
  void Wait(TimedWait wait);
  void Wait(std::function<bool()> condition);
  /// Runs `inner` next, and the present coroutine again when that ends.
  void Enter(Routine::Handle inner);

 private:
  static void ResumeDue(bool endOfFrame);

  bool IsDue(bool endOfFrame);
  void Resume();

  Ref<Component> m_owner;
  Routine m_outermost;
  std::vector<Routine::Handle> m_calls;
  std::function<bool()> m_condition;
  TimedWait::Clock m_clock = TimedWait::Clock::Game;
  double m_deadline = 0;
  int64_t m_suspendedInFrame = 0;
  bool m_waiting = false;
  bool m_stopped = false;
};

}  // namespace lumo
