/*
 * Chooses which clip the driver below it shows, by keeping an index into the states. Triggers,
 * integer conditions and the end of a clip all lead to Play, which records the state and begins
 * its clip. Step advances that clip each frame and moves on to the next state when it ends.
 */
#include "engine/animation/animator.h"

#include "engine/core/log.h"
#include "engine/object/scene_object.h"

namespace lumo {

void Animator::Play(std::string_view state, float normalizedTime) {
  const auto found = std::ranges::find(states, state, &State::name);
  if (found == states.end()) {
    Log::Warning("\"{}\" has no animation state \"{}\"", Object().Name(), state);
    return;
  }
  // The state is recorded before Begin, whose first pose may activate objects and run code that
  // asks for it.
  m_state = static_cast<int>(found - states.begin());
  m_holding = false;
  // The fraction becomes seconds: 0.5 of a 2 second clip starts at 1.
  Begin(found->clip, found->clip ? found->clip->length * normalizedTime : 0);
}

void Animator::SetTrigger(std::string_view trigger) {
  const auto found = std::ranges::find(triggers, trigger, &TriggerTransition::trigger);
  if (found != triggers.end()) Play(found->state);
}

void Animator::SetInteger(const std::string& parameter, int value) {
  m_integers[parameter] = value;
  FollowConditions(parameter);
}

int Animator::GetInteger(const std::string& parameter) const {
  const auto found = m_integers.find(parameter);
  return found == m_integers.end() ? 0 : found->second;
}

void Animator::Rebind() {
  m_integers.clear();
  if (!states.empty()) Play(states.front().name);
}

std::string_view Animator::CurrentState() const {
  return m_state < 0 ? std::string_view() : states[m_state].name;
}

void Animator::OnEnable() {
  ClipDriver::OnEnable();
  // A state kept from before goes on where it stood.
  if (m_state >= 0 || states.empty()) return;
  Play(states.front().name);
  // Parameters set earlier outlive deactivation, so their conditions are applied again over the
  // first state.
  for (const auto& [parameter, value] : m_integers) FollowConditions(parameter);
}

void Animator::OnDisable() {
  ClipDriver::OnDisable();
  // Disabling just the component keeps the state; deactivating the object forgets it, so that
  // OnEnable starts over.
  if (!Object().IsActive()) m_state = -1;
}

void Animator::Step(float seconds) {
  // Advance may raise an event that deactivates the object, hence the second look at m_state.
  if (m_state < 0 || m_holding || Advance(seconds) || m_state < 0) return;
  // Set before Play, which clears it again if the next state exists.
  m_holding = true;
  if (!states[m_state].next.empty()) Play(states[m_state].next);
}

void Animator::FollowConditions(std::string_view parameter) {
  for (const IntegerTransition& condition : conditions) {
    if (condition.parameter != parameter || GetInteger(condition.parameter) != condition.equals)
      continue;
    // A state already showing is not restarted when its value is set again. The first condition
    // that holds ends the search.
    if (CurrentState() != condition.state) Play(condition.state);
    return;
  }
}

}  // namespace lumo
