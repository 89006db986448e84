/*
 * Links co_await to the RunningRoutine that drives the coroutine, which each awaiter reaches
 * through the `running` pointer that Enter puts in the promise.
 */
#include "engine/object/routine.h"

#include "engine/object/running_routine.h"

namespace lumo {

void Routine::await_suspend(Handle caller) { caller.promise().running->Enter(m_handle); }

void Routine::await_resume() const {
  // Runs inside the caller, so a nested routine's exception can be caught there or passes on
  // outwards.
  if (m_handle.promise().error) std::rethrow_exception(m_handle.promise().error);
}

RoutineHandle::RoutineHandle(RunningRoutine& routine) : m_routine(routine) {}

bool RoutineHandle::IsRunning() const { return static_cast<bool>(m_routine); }

void RoutineHandle::Stop() {
  if (m_routine) m_routine->Stop();
}

void TimedWait::await_suspend(Routine::Handle routine) const {
  routine.promise().running->Wait(*this);
}

void SuspendUntil(Routine::Handle routine, std::function<bool()> condition) {
  routine.promise().running->Wait(std::move(condition));
}

}  // namespace lumo
