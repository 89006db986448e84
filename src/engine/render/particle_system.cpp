/*
 * Simulates particles and draws them as sprites. While a system is playing, each late frame calls
 * `Advance`, which moves and ages the living particles and then lets `RunEmitter` walk the cycle,
 * calling `Emit` for bursts and for the steady rate. `Play`, `Stop` and `Clear` also reach the
 * active systems below. Random values all come from one generator through `Pick`, so adding or
 * reordering picks changes every later particle.
 */
#include "engine/render/particle_system.h"

#include "engine/core/run.h"
#include "engine/core/time.h"
#include "engine/object/scene_object.h"
#include "engine/render/draw_list.h"

namespace lumo {
namespace {

constexpr float kPrewarmStep = 0.1f;
// The floor for cycles and lifetimes: `Draw` divides by the lifetime, and the loop in `RunEmitter`
// needs a cycle above zero to get anywhere.
constexpr float kMinDuration = 0.01f;

/// Apart from the game's random numbers, so that a change of looks never changes play.
struct Chance {
  // Must not be zero, from which the shifts and xors below could never leave.
  uint32_t state = 0x9e3779b9;

  float Next() {
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    // The upper 24 bits over 2^24: from 0 up to but not including 1, and exact in a float.
    return (state >> 8) / 16777216.0f;
  }
};

float Pick(FloatRange range) { return Lerp(range.min, range.max, PerRun<Chance>().Next()); }

Vec2 Heading(float degrees) {
  return {std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees))};
}

template <class Visit>
void ForEachSystemBelow(const SceneObject& object, Visit visit) {
  for (const SceneObject* child : object.Children()) {
    // An inactive child hides everything below it too.
    if (!child->IsActive()) continue;
    if (auto* system = child->Get<ParticleSystem>()) visit(*system);
    ForEachSystemBelow(*child, visit);
  }
}

}  // namespace

void ParticleSystem::Play() {
  Begin();
  ForEachSystemBelow(Object(), [](ParticleSystem& system) { system.Begin(); });
}

void ParticleSystem::Stop() {
  m_emitting = false;
  ForEachSystemBelow(Object(), [](ParticleSystem& system) { system.m_emitting = false; });
}

void ParticleSystem::Clear() {
  m_particles.clear();
  ForEachSystemBelow(Object(), [](ParticleSystem& system) { system.m_particles.clear(); });
}

void ParticleSystem::Emit(int count) {
  // Only the room left is filled: with 198 alive of 200, a count of 5 adds 2.
  for (count = std::min(count, maxParticles - ParticleCount()); count > 0; --count) {
    const Vec2 place = PickBirthplace();
    // Truncated to an index: three colours give 0, 1 or 2. The size check below covers an empty
    // palette and a pick that rounds up to the size itself.
    const size_t shade = Pick({0, static_cast<float>(palette.size())});
    m_particles.push_back({
        .position = place,
        .velocity = Heading(Pick(direction)),
        .color = shade < palette.size() ? startColor * palette[shade] : startColor,
        .size = Pick(startSize),
        .rotation = Pick(startRotation),
        .spin = Pick(spin),
        .age = 0,
        .lifetime = std::max(Pick(startLifetime), kMinDuration),
        .anchor = GetTransform().Position(),
    });
    m_particles.back().velocity *= Pick(startSpeed);
  }
}

void ParticleSystem::Draw(DrawList& list) {
  if (m_particles.empty()) return;
  const Color tint = material ? color * material->Tint() : color;
  const Vec2 proportions(1, stretch * (sprite ? sprite->size.y / sprite->size.x : 1));
  if (material) list.SetBlend(material->blend);

  Mat4 space = GetTransform().Matrix();
  for (const Particle& particle : m_particles) {
    // Only the translation is replaced by the birthplace; the object's present rotation and scale
    // still apply.
    if (worldSpace) space[3] = Vec4(particle.anchor, 1);
    const Vec2 right = Heading(particle.rotation);
    const Mat4 matrix(space * Vec4(right, 0, 0), space * Vec4(-right.y, right.x, 0, 0), space[2],
                      space * Vec4(particle.position, 0, 1));
    // Below 1, because `MoveParticles` removes a particle once its age reaches its lifetime.
    const float life = particle.age / particle.lifetime;
    const Vec2 half = proportions * (particle.size * Lerp(1.0f, endScale, life) / 2);
    Color shown = particle.color * tint;
    // A fade of 0 never passes its test, so neither division is by zero. With a `fadeIn` of 0.2, a
    // life of 0.1 halves the alpha.
    if (life < fadeIn) shown.a *= life / fadeIn;
    if (1 - life < fadeOut) shown.a *= (1 - life) / fadeOut;
    list.AddSprite(sprite.get(), matrix, Rect::FromCorners(-half, half), {shown});
  }
  list.SetBlend(Blend::Alpha);
}

void ParticleSystem::OnEnable() {
  Renderer::OnEnable();
  if (playOnEnable) Begin();
}

void ParticleSystem::OnDisable() {
  Renderer::OnDisable();
  m_emitting = false;
  m_particles.clear();
}

void ParticleSystem::OnLateFrame() {
  if (IsPlaying()) Advance(Object().RunsWhilePaused() ? Time::RealDelta() : Time::Delta());
}

void ParticleSystem::Begin() {
  m_emitting = true;
  m_time = m_owed = 0;
  if (!prewarm) return;
  // Taken in small steps because particles are born at the end of a step; a single leap would give
  // them all the same age.
  for (float time = 0; time < startLifetime.max; time += kPrewarmStep) Advance(kPrewarmStep);
}

void ParticleSystem::Advance(float seconds) {
  // Moving comes first, so that particles born in this step start at age 0.
  MoveParticles(seconds);
  if (m_emitting) RunEmitter(seconds);
}

void ParticleSystem::MoveParticles(float seconds) {
  // Exponential, so that two half steps slow a particle as much as one whole step.
  // `velocityOverLifetime` is added afterwards and escapes the drag.
  const float kept = std::exp(-drag * seconds);
  for (Particle& particle : m_particles) {
    particle.age += seconds;
    particle.velocity = (particle.velocity + gravity * seconds) * kept;
    particle.position += (particle.velocity + velocityOverLifetime) * seconds;
    particle.rotation += particle.spin * seconds;
  }
  std::erase_if(m_particles, [](const Particle& p) { return p.age >= p.lifetime; });
}

void ParticleSystem::RunEmitter(float seconds) {
  const float cycle = std::max(duration, kMinDuration);
  // A very long frame emits no more than one whole cycle.
  for (float left = std::min(seconds, cycle); left > 0 && m_emitting;) {
    const float from = m_time, to = std::min(from + left, cycle);
    for (const Burst& burst : bursts) {
      // The start is included and the end is not, so a burst on the border of two steps fires
      // once, and one timed at or after the cycle's end never does.
      if (burst.time >= from && burst.time < to) Emit(burst.count);
    }
    // Carries the fraction over: a rate of 25 over 0.1 seconds owes 2.5, emits 2 and keeps 0.5, so
    // the next such step emits 3. Particles refused for lack of room are not owed again.
    m_owed += rate * (to - from);
    Emit(static_cast<int>(m_owed));
    m_owed -= std::floor(m_owed);

    m_time = to;
    if (to < cycle) break;
    // The cycle ended within the step. With a cycle of 1, a step of 0.3 from 0.9 covers 0.9 to 1
    // and, when looping, 0 to 0.2.
    left -= to - from;
    m_time = 0;
    m_emitting = loop;
  }
}

Vec2 ParticleSystem::PickBirthplace() const {
  if (shape == Shape::Point) return Vec2(0);
  const float first = Pick({0, 1}), second = Pick({0, 1});
  if (shape == Shape::Box) return (Vec2(first, second) - 0.5f) * shapeSize;
  // A circle's area grows with the square of its radius, so the square root spreads births evenly
  // instead of crowding the centre.
  return Heading(first * 360) * std::sqrt(second) * shapeSize / 2.0f;
}

}  // namespace lumo
