// Emits, moves and draws short-lived sprites, under a camera or a canvas. Lengths are local units.
#pragma once

#include <vector>

#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite.h"

namespace lumo {

/// Each particle takes its own value between the two.
struct FloatRange {
  float min = 0, max = 0;

  FloatRange(float value = 0) : min(value), max(value) {}
  FloatRange(float low, float high) : min(low), max(high) {}
};

class ParticleSystem : public Renderer {
 public:
  struct Burst {
    float time = 0;
    int count = 0;
  };
  enum class Shape { Point, Circle, Box };

  /// Null draws solid rectangles.
  SpritePtr sprite;
  MaterialPtr material;

  float duration = 1;
  bool loop = false;
  bool playOnEnable = true;
  /// Starts as though it had already run for a whole lifetime.
  bool prewarm = false;
  /// Particles a second.
  float rate = 0;
  std::vector<Burst> bursts;
  int maxParticles = 200;
  /// Particles stay where they were born when the object moves.
  bool worldSpace = false;

  Shape shape = Shape::Point;
  /// The shape's whole width and height.
  Vec2 shapeSize{0};
  /// In degrees anticlockwise from +x.
  FloatRange direction{0, 360};

  Color startColor = kWhite;
  /// If any are given, each particle takes one of them, times the start colour.
  std::vector<Color> palette;
  /// The width; the height follows from the sprite's proportions and `stretch`.
  FloatRange startSize = 1;
  float stretch = 1;
  FloatRange startSpeed = 0;
  FloatRange startLifetime = 1;
  /// In degrees, and degrees a second.
  FloatRange startRotation = 0, spin = 0;

  Vec2 gravity{0};
  /// How quickly a particle loses its own speed, per second.
  float drag = 0;
  /// Added to every particle's velocity for as long as it lives.
  Vec2 velocityOverLifetime{0};
  /// The fractions of a life spent fading in and fading out.
  float fadeIn = 0, fadeOut = 0.5f;
  /// The size at the end of a life, as a multiple of the start size.
  float endScale = 1;

  // Each also acts on the active systems below this one.

  /// Emits from the beginning; particles already alive stay.
  void Play();
  /// Stops emitting; particles already alive run out their lives.
  void Stop();
  void Clear();

  void Emit(int count);
  bool IsEmitting() const { return m_emitting; }
  /// Emitting, or some particle is still alive.
  bool IsPlaying() const { return m_emitting || !m_particles.empty(); }
  int ParticleCount() const { return static_cast<int>(m_particles.size()); }

  void Draw(DrawList& list) override;
  void OnEnable() override;
  void OnDisable() override;
  void OnLateFrame() override;

 private:
  struct Particle {
    Vec2 position, velocity;
    Color color;
    float size, rotation, spin, age, lifetime;
    /// Where the object stood at its birth.
    Vec3 anchor;
  };

  void Begin();
  void Advance(float seconds);
  void MoveParticles(float seconds);
  void RunEmitter(float seconds);
  Vec2 PickBirthplace() const;

  std::vector<Particle> m_particles;
  float m_time = 0;
  float m_owed = 0;
  bool m_emitting = false;
};

}  // namespace lumo
