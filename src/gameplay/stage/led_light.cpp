/*
 * Darkens and lights a group of sprites, meshes and particles by changing alpha alone. Every
 * operation first makes sure that the authored alphas are recorded, then goes to zero or to the
 * recorded value. Sprites hold their own alpha, while meshes and particles are driven through
 * materials, with one entry for each distinct material so that a shared one gets a single tween.
 */
#include "gameplay/stage/led_light.h"

#include <set>

#include "engine/animation/tween.h"
#include "engine/core/log.h"
#include "engine/object/scene_object.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"

namespace lumo {
namespace {

/// The colour a material's alpha lives in: its tint when it has one.
std::string_view AlphaProperty(const Material& material) {
  return material.HasProperty(Material::kTintColor) ? Material::kTintColor : Material::kColor;
}

float AlphaOf(const Material& material) { return material.GetColor(AlphaProperty(material)).a; }

void SetAlpha(Material& material, float alpha) {
  const std::string_view property = AlphaProperty(material);
  material.SetColor(property, material.GetColor(property).WithAlpha(alpha));
}

/// Gives every renderer that shared a material one copy of it, made for this group.
template <class R>
void CloneMaterials(const std::vector<Ref<R>>& renderers) {
  // Keyed by the original material: three renderers that share one material end up sharing one
  // clone, and a material used by both meshes and particles gets a clone for each list.
  std::map<const Material*, MaterialPtr> clones;
  for (const Ref<R>& renderer : renderers) {
    if (!renderer || !renderer->material) continue;
    MaterialPtr& clone = clones[renderer->material.get()];
    if (!clone) clone = renderer->material->Clone();
    renderer->material = clone;
  }
}

Tween AlphaTween(Component& owner, const MaterialPtr& material, float from, float to,
                 float duration) {
  // The material pointer is captured by value, because the tween outlives the reference passed in.
  return tween::Value(owner, from, to, duration,
                      [material](float alpha) { SetAlpha(*material, alpha); });
}

}  // namespace

void LedLight::KeepOriginalAlpha() {
  // Runs once, before the first change; a later reading could take a dimmed alpha for the authored
  // one. Renderers added to the lists after that are not recorded, so the later operations pass
  // over them.
  if (m_recorded) return;
  m_recorded = true;
  for (const Ref<SpriteRenderer>& sprite : spriteRenderers) {
    if (sprite) m_sprites[sprite.Get()] = sprite->color.a;
  }
  CloneMaterials(meshRenderers);
  // Filled after cloning, so the pointers compared are the clones that the group really uses.
  std::set<const Material*> seen;
  for (const Ref<MeshRenderer>& mesh : meshRenderers) {
    if (mesh && mesh->material && seen.insert(mesh->material.get()).second) {
      m_meshes.emplace_back(mesh, AlphaOf(*mesh->material));
    }
  }
  CloneMaterials(particleSystemRenderers);
  seen.clear();
  for (const Ref<ParticleSystem>& particles : particleSystemRenderers) {
    if (!particles || !particles->material || !seen.insert(particles->material.get()).second) {
      continue;
    }
    const Material& material = *particles->material;
    // With neither property there is no alpha to drive, so the particles are logged and left out
    // of every later change.
    if (!material.HasProperty(Material::kTintColor) && !material.HasProperty(Material::kColor)) {
      Log::Error("ERROR {}", particles->Object().Name());
      continue;
    }
    m_particles.emplace_back(particles, AlphaOf(material));
  }
}

// Sprites change at once. Materials run a very short tween from their present alpha, so they
// arrive a moment later.
void LedLight::Snap(bool lit) {
  KeepOriginalAlpha();
  for (const Ref<SpriteRenderer>& sprite : spriteRenderers) {
    const auto found = sprite ? m_sprites.find(sprite.Get()) : m_sprites.end();
    if (found != m_sprites.end()) sprite->color.a = lit ? found->second : 0;
  }
  for (const auto& [mesh, alpha] : m_meshes) {
    if (!mesh) continue;
    const MaterialPtr& material = mesh->material;
    const float seconds = material->HasProperty(Material::kTintColor) ? 0.01f : 0.05f;
    AlphaTween(*this, material, AlphaOf(*material), lit ? alpha : 0, seconds);
  }
  for (const auto& [particles, alpha] : m_particles) {
    if (!particles) continue;
    AlphaTween(*this, particles->material, AlphaOf(*particles->material), lit ? alpha : 0, 0.01f);
  }
}

// A fade starts from its own end of the range, whatever the present alpha is: with an authored
// alpha of 0.6, fading in runs from 0 to 0.6 and fading out from 0.6 to 0.
void LedLight::Fade(bool in, float duration) {
  KeepOriginalAlpha();
  for (const Ref<SpriteRenderer>& sprite : spriteRenderers) {
    const auto found = sprite ? m_sprites.find(sprite.Get()) : m_sprites.end();
    if (found == m_sprites.end()) continue;
    SpriteRenderer* target = sprite.Get();
    const float from = in ? 0 : found->second, to = in ? found->second : 0;
    // Set first, because the tween is given only the alpha to end at.
    target->color.a = from;
    tween::Fade(*target, to, duration);
  }
  // Every material first snaps to where the fade begins, then fades from there.
  const auto fadeMaterial = [&](const MaterialPtr& material, float alpha) {
    const float from = in ? 0 : alpha, to = in ? alpha : 0;
    SetAlpha(*material, from);
    AlphaTween(*this, material, from, to, duration);
  };
  for (const auto& [mesh, alpha] : m_meshes) {
    if (mesh) fadeMaterial(mesh->material, alpha);
  }
  for (const auto& [particles, alpha] : m_particles) {
    if (particles) fadeMaterial(particles->material, alpha);
  }
}

void LedLight::SetAllToZeroAlpha() { Snap(false); }
void LedLight::SetAllToFullAlpha() { Snap(true); }
void LedLight::SetFadeInLight(float duration) { Fade(true, duration); }
void LedLight::SetFadeOutLight(float duration) { Fade(false, duration); }

// The blink ends dark even if the group was lit before it.
void LedLight::SetLightInstant() {
  SetAllToFullAlpha();
  After(kBlink, [this] { SetAllToZeroAlpha(); });
}

}  // namespace lumo
