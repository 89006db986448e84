// Switches one group of stage light visuals between dark and lit: at once, as a fade, or as a
// short blink. The stage's own animations call it.
#pragma once

#include <map>
#include <utility>
#include <vector>

#include "engine/object/component.h"

namespace lumo {

class MeshRenderer;
class ParticleSystem;
class SpriteRenderer;

/// Where a group stands on the stage. Nothing here reads it; it names the group for the scene.
enum class LedLightType {
  CameraShake,
  TopLeft,
  TopRight,
  BottomLeft,
  BottomRight,
  InsideWalk,
  OutSideWalk,
  FogColor
};

/// Lit means each visual at the alpha it was authored with. The first operation records those
/// alphas and gives the group copies of its materials, so that fading one group never fades
/// another that shares a material.
class LedLight final : public Component {
 public:
  /// Seconds a blink stays lit.
  static constexpr float kBlink = 0.3f;

  std::vector<Ref<SpriteRenderer>> spriteRenderers;
  /// Lit through their material's colour.
  std::vector<Ref<MeshRenderer>> meshRenderers;
  std::vector<Ref<ParticleSystem>> particleSystemRenderers;
  LedLightType lightType = LedLightType::BottomLeft;

  void SetAllToZeroAlpha();
  void SetAllToFullAlpha();
  void SetFadeInLight(float duration);
  void SetFadeOutLight(float duration);
  void SetLightInstant();

 private:
  void KeepOriginalAlpha();
  void Snap(bool lit);
  void Fade(bool in, float duration);

  std::map<const SpriteRenderer*, float> m_sprites;
  /// The first renderer that uses each material, and the material's alpha.
  std::vector<std::pair<Ref<MeshRenderer>, float>> m_meshes;
  std::vector<std::pair<Ref<ParticleSystem>, float>> m_particles;
  bool m_recorded = false;
};

}  // namespace lumo
