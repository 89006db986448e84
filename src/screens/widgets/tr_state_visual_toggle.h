// A two-state visual switch: an on look and an off look, with optional delays and effects.
#pragma once

#include "engine/object/component.h"

namespace lumo {

class Animator;

class tr_StateVisualToggle : public Component {
 public:
  using StateChangeEvent = Signal<tr_StateVisualToggle&, bool>;

  /// Raised by Toggle alone.
  StateChangeEvent sig_onStateChanged;
  Ref<SceneObject> m_off, m_on;
  bool m_resetOnAwake = false;
  bool m_resetOnEnable = false;
  bool m_defaultValue = false;
  float m_delayActiveDuration = 0;
  float m_delayDeactiveDuration = 0;
  bool m_disableOffVisualWhenActive = true;
  Ref<Animator> m_onAnimator;
  Ref<SceneObject> m_onParticle, m_onParticle2;

  /// The state changes at once, even when its look is delayed.
  bool IsOn() const { return m_isOn; }
  bool isEnabled() const { return m_isOn; }
  void SetState(bool on, bool animate = false);
  /// `index` picks the first or the second particle object.
  void SetStateParticle(bool on, int index);
  void Toggle();
  virtual void _Reset();

  void OnCreate() override;
  void OnEnable() override;

 private:
  void Switch(bool on);
  void ApplyLook();

  bool m_isOn = false;
  bool m_lookIsDue = false;
  RoutineHandle m_delay;
};

}  // namespace lumo
