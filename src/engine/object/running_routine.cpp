/*
 * Runs started routines, each as a stack of nested coroutines with the innermost on top. Resume
 * drives the stack until a wait is registered or the routine stops, and IsDue decides on later
 * passes whether that wait is over. Stopping only marks a routine and empties its handles;
 * FreeEnded destroys the coroutine frames afterwards.
 */
#include "engine/object/running_routine.h"

#include "engine/core/run.h"
#include "engine/core/text.h"
#include "engine/core/time.h"
#include "engine/object/scene.h"

namespace lumo {
namespace {

/// Sixty frames of 1/60 s must end a wait of one second, whichever way their sum rounds.
constexpr double kTolerance = 1e-6;

using Routines = std::vector<std::unique_ptr<RunningRoutine>>;

double Read(TimedWait::Clock clock) {
  return clock == TimedWait::Clock::Real ? Time::Real() : Time::Now();
}

}  // namespace

RoutineHandle RunningRoutine::Start(Component& owner, Routine routine) {
  RunningRoutine& running =
      *PerRun<Routines>().emplace_back(std::make_unique<RunningRoutine>(owner, std::move(routine)));
  const RoutineHandle handle(running);
  std::erase_if(owner.m_routines, [](const RoutineHandle& old) { return !old.IsRunning(); });
  owner.m_routines.push_back(handle);
  // The owner already holds the handle, so a StopAllRoutines called before the first wait reaches
  // this routine too.
  running.Resume();
  return handle;
}

void RunningRoutine::ResumeAll() { ResumeDue(false); }

void RunningRoutine::ResumeAtEndOfFrame() { ResumeDue(true); }

void RunningRoutine::FreeEnded() {
  // Freed outside the list's own loop, since a local's destructor may start a routine.
  Routines ended;
  Routines& routines = PerRun<Routines>();
  for (auto& routine : routines) {
    if (routine->m_stopped) ended.push_back(std::move(routine));
  }
  // The moved-out slots are null and go first. `ended` is destroyed on return, when the list is
  // whole again.
  std::erase(routines, nullptr);
}

void RunningRoutine::ResumeDue(bool endOfFrame) {
  Routines& routines = PerRun<Routines>();
  // The index and the fixed count allow for routines started during the pass: the vector may
  // reallocate, and the newcomers have already run to their first wait.
  for (size_t i = 0, count = routines.size(); i < count; ++i) {
    RunningRoutine& routine = *routines[i];
    if (routine.IsDue(endOfFrame)) routine.Resume();
  }
}

RunningRoutine::RunningRoutine(Component& owner, Routine routine)
    : m_owner(owner), m_outermost(std::move(routine)) {
  Enter(m_outermost.m_handle);
}

void RunningRoutine::Stop() {
  m_stopped = true;
  Expire();
}

void RunningRoutine::Wait(TimedWait wait) {
  m_waiting = true;
  m_clock = wait.clock;
  m_deadline = Read(wait.clock) + wait.seconds;
  // IsDue wants a later frame than this, so a wait of zero seconds cannot end in the frame that
  // began it.
  m_suspendedInFrame = Time::RealFrameCount();
}

void RunningRoutine::Wait(std::function<bool()> condition) {
  m_waiting = true;
  // Replaces an EndOfFrame left by an earlier wait, which would keep the condition from being
  // tested in the normal pass.
  m_clock = TimedWait::Clock::Game;
  m_condition = std::move(condition);
}

void RunningRoutine::Enter(Routine::Handle inner) {
  inner.promise().running = this;
  m_calls.push_back(inner);
}

bool RunningRoutine::IsDue(bool endOfFrame) {
  if (!m_owner) Stop();
  // A routine whose object the scene is not running is held back, not stopped, and its deadline
  // stays as it was.
  if (m_stopped || !Scene::Current().Runs(m_owner->Object())) return false;
  if (endOfFrame || m_clock == TimedWait::Clock::EndOfFrame) {
    return endOfFrame && m_clock == TimedWait::Clock::EndOfFrame;
  }
  if (!m_condition) {
    return Time::RealFrameCount() > m_suspendedInFrame && Read(m_clock) + kTolerance >= m_deadline;
  }
  bool holds = false;
  // A condition that throws ends the routine, as it would otherwise throw again each frame.
  if (!Faults::Guard("a routine's wait", [&] { holds = m_condition(); })) Stop();
  return holds;
}

void RunningRoutine::Resume() {
  // Read before resuming, since the routine may destroy its owner and empty the Ref.
  const std::type_info& ownerType = m_owner ? typeid(*m_owner.Get()) : typeid(Component);
  m_waiting = false;
  m_condition = nullptr;
  while (!m_waiting && !m_stopped) {
    const Routine::Handle innermost = m_calls.back();
    innermost.resume();
    // Not done means that it registered a wait, or entered another routine that is now on top. If
    // A awaits B, the stack is A, B; when B ends it is popped and A resumes.
    if (!innermost.done()) continue;
    m_calls.pop_back();
    if (!m_calls.empty()) continue;

    Stop();
    // The popped handle is still valid, because m_outermost owns the frame until the routine is
    // freed.
    if (const std::exception_ptr error = innermost.promise().error) {
      Faults::Guard("a routine of " + text::TypeName(ownerType),
                    [&] { std::rethrow_exception(error); });
    }
  }
}

}  // namespace lumo
