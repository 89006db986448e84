/*
 * Drives a component through its life. Liveness is worked out from the created, enabled and
 * finished flags and the object's activity, and a change of it moves the component in or out of
 * the scene's lists and calls the matching hook. Routines start only on an active object and are
 * stopped when the component finishes.
 */
#include "engine/object/component.h"

#include "engine/core/log.h"
#include "engine/object/call_hook.h"
#include "engine/object/running_routine.h"
#include "engine/object/scene.h"

namespace lumo {
namespace {

Routine CallLater(float seconds, Action action) {
  co_await Seconds(seconds);
  action();
}

}  // namespace

Transform& Component::GetTransform() const { return m_object->GetTransform(); }

void Component::SetEnabled(bool enabled) {
  m_enabled = enabled;
  UpdateLiveness();
}

RoutineHandle Component::StartRoutine(Routine routine) {
  if (m_object->IsActive() && !m_finished) return RunningRoutine::Start(*this, std::move(routine));
  Log::Warning("A routine was not started, because \"{}\" is inactive", m_object->Name());
  return {};
}

RoutineHandle Component::After(float seconds, Action action) {
  return StartRoutine(CallLater(seconds, std::move(action)));
}

void Component::StopAllRoutines() {
  for (RoutineHandle& routine : m_routines) routine.Stop();
  m_routines.clear();
}

void Component::DestroyComponent() { Scene::Current().m_doomedComponents.emplace_back(this); }

void Component::Create() {
  if (m_created || m_finished || !m_object->IsActive()) return;
  m_created = true;
  CallHook(*this, &Component::OnCreate);
}

void Component::UpdateLiveness() {
  const bool live = m_created && m_enabled && !m_finished && m_object->IsActive();
  if (live == m_live) return;
  // Stored before the hook runs, so a hook that calls SetEnabled compares against the new state
  // and does not repeat this change.
  m_live = live;
  if (live) {
    Scene::Current().Enlist(*this);
    CallHook(*this, &Component::OnEnable);
  } else {
    Scene::Current().Delist(*this);
    CallHook(*this, &Component::OnDisable);
  }
}

void Component::Finish() {
  // An OnDisable or OnDestroy that leads back here finds the flag set and returns.
  if (std::exchange(m_finished, true)) return;
  StopAllRoutines();
  // With m_finished set this can only turn liveness off, so a live component gets OnDisable before
  // OnDestroy.
  UpdateLiveness();
  if (m_created) CallHook(*this, &Component::OnDestroy);
  Expire();
  std::erase(m_object->m_components, this);
  // Burying hands the memory to the graveyard, so `this` stays valid until the scene collects it.
  Scene::Current().Bury(*this);
}

}  // namespace lumo
