// A state machine of clips, steered by triggers and integer parameters.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/clip_driver.h"

namespace lumo {

/// Enters its first state whenever its object is activated. Transitions lead from any state.
class Animator : public ClipDriver {
 public:
  struct State {
    std::string name;
    /// Null for a state that shows the resting pose.
    ClipPtr clip;
    /// The state that follows when the clip ends; without one it holds its last pose.
    std::string next;
  };
  struct TriggerTransition {
    std::string trigger;
    std::string state;
  };
  struct IntegerTransition {
    std::string parameter;
    int equals;
    std::string state;
  };

  std::vector<State> states;
  std::vector<TriggerTransition> triggers;
  std::vector<IntegerTransition> conditions;

  /// Starts a state over, at a fraction of its clip. An unknown state is logged and ignored.
  void Play(std::string_view state, float normalizedTime = 0);
  void SetTrigger(std::string_view trigger);
  void SetInteger(const std::string& parameter, int value);
  int GetInteger(const std::string& parameter) const;
  /// Back to the first state, with every parameter at 0.
  void Rebind();

  /// Empty before the first state is entered.
  std::string_view CurrentState() const;

  void OnEnable() override;
  void OnDisable() override;

 private:
  void Step(float seconds) override;
  void FollowConditions(std::string_view parameter);

  std::map<std::string, int> m_integers;
  int m_state = -1;
  bool m_holding = false;
};

}  // namespace lumo
