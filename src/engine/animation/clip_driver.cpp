/*
 * Plays a clip by binding each of its tracks to an object and writing the curve values there every
 * frame. Begin restores what the old clip moved, binds the new one and shows it; derived classes
 * then call Advance from Step to move time, show the pose and raise events. Offsets and rotations
 * are applied as differences, while scales are factors of the value read when binding. Drivers are
 * in the per-run list that StepAll walks just while they are enabled.
 */
#include "engine/animation/clip_driver.h"

#include "engine/core/log.h"
#include "engine/core/run.h"
#include "engine/core/time.h"
#include "engine/object/scene_object.h"
#include "engine/render/fadeable.h"

namespace lumo {
namespace {

/// What the property holds now, in the terms Apply needs.
Vec3 Read(SceneObject& target, Property property) {
  // Offsets and rotation get the scale too, but Apply does not use their resting value.
  if (property == Property::Active) return Vec3(target.IsActiveSelf());
  if (property != Property::Alpha) return target.GetTransform().LocalScale();
  const Fadeable* fadeable = target.Get<Fadeable>();
  return Vec3(fadeable ? fadeable->Alpha() : 1);
}

}  // namespace

void ClipDriver::StepAll() {
  PerRun<ActiveList<ClipDriver>>().ForEach([](ClipDriver& driver) {
    // A negative speed counts as 0, so clips never run backwards. The guard keeps a fault in one
    // driver from stopping the rest.
    Faults::Guard("an animation",
                  [&] { driver.Step(Time::Delta() * std::max(driver.speed, 0.0f)); });
  });
}

void ClipDriver::OnEnable() { PerRun<ActiveList<ClipDriver>>().Add(*this, m_place); }

void ClipDriver::OnDisable() { PerRun<ActiveList<ClipDriver>>().Remove(m_place); }

void ClipDriver::Begin(ClipPtr clip, float time) {
  // Counted even for the same clip, so that Advance can tell when a hook or event has begun one.
  ++m_begins;
  m_time = time;
  // Replaying the same clip keeps its bindings; binding again would take the moved pose for the
  // resting one.
  if (clip != m_clip) {
    // The bindings point at tracks inside the old clip, so it must stay alive until they are
    // restored.
    const ClipPtr previous = std::exchange(m_clip, std::move(clip));
    for (Binding& binding : std::exchange(m_bindings, {})) Restore(binding);
    Bind();
  }
  Sample();
}

void ClipDriver::Bind() {
  if (!m_clip) return;
  for (const AnimationClip::Track& track : m_clip->tracks) {
    if (SceneObject* target = Object().Find(track.path)) {
      m_bindings.push_back({&track, target, Read(*target, track.property)});
    } else {
      Log::Warning("A clip on \"{}\" moves \"{}\", which is missing", Object().Name(), track.path);
    }
  }
}

bool ClipDriver::Advance(float seconds) {
  // This copy keeps the events alive while one of them begins another clip.
  const ClipPtr clip = m_clip;
  if (!clip) return false;
  const float from = m_time, to = m_time + seconds;
  const bool wraps = clip->loop && clip->length > 0;
  const bool ends = !wraps && to >= clip->length;
  m_time = wraps ? Repeat(to, clip->length) : std::min(to, clip->length);

  // Showing the pose or raising an event may begin another clip, which then has the last word.
  const unsigned begins = m_begins;
  Sample();
  for (const AnimationClip::Event& event : clip->events) {
    // In a loop of length 1 going from 0.9 to 1.1, an event at 0.05 is due at 1.05 and is raised,
    // as is one at 0.95.
    const float due = wraps && event.time < from ? event.time + clip->length : event.time;
    // The end of a step is left out, so that an event there is raised by the next step and not
    // twice. The last step of a clip has no successor and takes in its end.
    if (begins == m_begins && due >= from && (due < to || ends)) event.raise(Object());
  }
  // A clip begun meanwhile counts as still running, or the caller would treat the new clip as
  // finished.
  return !ends || begins != m_begins;
}

void ClipDriver::Sample() {
  // By index, because activating an object runs its hooks.
  for (size_t i = 0; i < m_bindings.size(); ++i) {
    Apply(m_bindings[i], m_bindings[i].track->curve.Evaluate(m_time));
  }
}

void ClipDriver::Apply(Binding& binding, float value) {
  SceneObject* target = binding.target.Get();
  if (!target) return;
  Transform& transform = target->GetTransform();
  // Only the difference from the last value is added: going from 5 to 8 moves the object by 3 and
  // keeps whatever else has moved it.
  const float change = value - std::exchange(binding.applied, value);
  const Vec3 scale = transform.LocalScale(), scaled = binding.rest * value;
  switch (binding.track->property) {
    case Property::OffsetX:
      return transform.SetLocalPosition(transform.LocalPosition() + Vec3(change, 0, 0));
    case Property::OffsetY:
      return transform.SetLocalPosition(transform.LocalPosition() + Vec3(0, change, 0));
    case Property::Rotation:
      return transform.SetLocalEuler(transform.LocalEuler() + Vec3(0, 0, change));
    case Property::ScaleX:
      return transform.SetLocalScale({scaled.x, scale.y, scale.z});
    case Property::ScaleY:
      return transform.SetLocalScale({scale.x, scaled.y, scale.z});
    case Property::Scale:
      return transform.SetLocalScale({scaled.x, scaled.y, scale.z});
    case Property::Active:
      return target->SetActive(value >= 0.5f);
    case Property::Alpha:
      if (Fadeable* fadeable = target->Get<Fadeable>()) fadeable->SetAlpha(value);
  }
}

void ClipDriver::Restore(Binding& binding) {
  switch (binding.track->property) {
    case Property::OffsetX:
    case Property::OffsetY:
    case Property::Rotation:
      // Takes away what was added, leaving movement from elsewhere in place.
      return Apply(binding, 0);
    case Property::ScaleX:
    case Property::ScaleY:
    case Property::Scale:
      return Apply(binding, 1);
    case Property::Alpha:
    case Property::Active:
      // For Active this is 1 or 0, which Apply compares with 0.5.
      return Apply(binding, binding.rest.x);
  }
}

}  // namespace lumo
