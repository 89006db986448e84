/*
 * Counts started play time and switches the scheme whenever the count passes the period. A switch
 * fades the two sprite materials to the new colour, but sets the particles' start colour at once.
 * References that are not set are skipped, and without a player the scheme stays as OnStart left
 * it.
 */
#include "gameplay/stage/color_enviroment.h"

#include "engine/animation/tween.h"
#include "engine/core/time.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "gameplay/player.h"

namespace lumo {
namespace {

void TweenColor(Component& owner, const MaterialPtr& material, std::string_view property,
                Color to) {
  if (!material) return;
  // The callback runs after this call has returned, so it holds its own material pointer and a
  // copy of the property name.
  tween::Value(
      owner, material->GetColor(property), to, ColorEnviroment::kTurn,
      [material, name = std::string(property)](Color color) { material->SetColor(name, color); });
}

}  // namespace

void ColorEnviroment::Turn(Color color) {
  if (ActionZone) TweenColor(*this, ActionZone->material, Material::kColor, color);
  if (floorLight) TweenColor(*this, floorLight->material, kEmission, color);
  for (const Ref<ParticleSystem>& particles : {rightPS, leftPS, SaberEdgesParticle, SaberTunel}) {
    if (particles) particles->startColor = color;
  }
  if (climax) climax->startColor = color.WithAlpha(0.2f);
}

void ColorEnviroment::OnFrame() {
  if (!player || !player->IsStarted()) return;
  playerTime += Time::Delta();
  if (playerTime <= kPeriod) return;
  playerTime = 0;
  if (isBlue) {
    TurnRed();
    isBlue = false;
  } else {
    TurnBlue();
    isBlue = true;
  }
}

}  // namespace lumo
