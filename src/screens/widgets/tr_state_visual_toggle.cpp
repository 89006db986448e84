/*
 * Keeps an on/off state apart from the objects that show it. SetState and SetStateParticle start
 * or stop their effects, then hand over to Switch, which records the state at once and applies the
 * look either directly or from a delayed routine. m_lookIsDue marks a look still owed, so that
 * OnEnable can settle it.
 */
#include "screens/widgets/tr_state_visual_toggle.h"

#include "engine/animation/animator.h"
#include "engine/object/scene_object.h"

namespace lumo {

void tr_StateVisualToggle::SetState(bool on, bool animate) {
  if (m_onParticle) m_onParticle->SetActive(animate);
  if (m_onAnimator) {
    m_onAnimator->SetEnabled(animate);
    if (animate) m_onAnimator->Rebind();
  }
  Switch(on);
}

void tr_StateVisualToggle::SetStateParticle(bool on, int index) {
  if (index == 2 && m_onParticle2) m_onParticle2->SetActive(on);
  if (index == 1 && m_onParticle) {
    m_onParticle->SetActive(false);
    m_onParticle->SetActive(on);
  }
  Switch(on);
}

void tr_StateVisualToggle::Toggle() {
  SetState(!m_isOn);
  sig_onStateChanged.Emit(*this, m_isOn);
}

void tr_StateVisualToggle::_Reset() { SetState(m_defaultValue); }

void tr_StateVisualToggle::OnCreate() {
  if (m_resetOnAwake) _Reset();
}

void tr_StateVisualToggle::OnEnable() {
  // Deactivation ends the delay's routine, which would leave the wrong look for good.
  if (m_lookIsDue && !m_delay.IsRunning()) ApplyLook();
  if (m_resetOnEnable) _Reset();
}

void tr_StateVisualToggle::Switch(bool on) {
  m_isOn = on;
  m_lookIsDue = true;
  // ApplyLook reads the newest m_isOn, so an earlier delay left running would show the new state
  // before its own delay had passed.
  m_delay.Stop();
  const float delay = on ? m_delayActiveDuration : m_delayDeactiveDuration;
  if (delay > 0 && Object().IsActive()) {
    m_delay = After(delay, [this] { ApplyLook(); });
  } else {
    ApplyLook();
  }
}

void tr_StateVisualToggle::ApplyLook() {
  m_lookIsDue = false;
  if (m_off) m_off->SetActive(!m_isOn || !m_disableOffVisualWhenActive);
  if (m_on) m_on->SetActive(m_isOn);
}

}  // namespace lumo
