/*
 * Watches the background's sprite in each late frame and, when it changes, finds the look that
 * belongs to it, swaps the far layer and rebuilds the lights. It then shifts and scales the far
 * layer by a share of what the camera has done since the start, and sets each light from the beat.
 * The looks must stay in place once shown, because m_shown points into that list.
 */
#include "scene/stage/stage_scenery.h"

#include <cmath>

#include "engine/core/time.h"
#include "engine/object/scene_object.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "gameplay/gameplay.h"
#include "gameplay/level_manager.h"
#include "gameplay/player.h"
#include "gameplay/tr_character_controller.h"
#include "gameplay/tr_effect_controller.h"
#include "scene/stage/props.h"

namespace lumo::stage {
namespace {

/// The share of the camera's moves that the far layer makes too: the more, the farther it seems.
constexpr float kFarFollow = 0.35f;
/// The stage pictures are drawn about this point, in their own pixels.
constexpr Vec2 kPictureCenter{270, 480};
constexpr double kMenuBpm = 100;
// From back to front, and all below the fever wash, which lies at -1 on the same layer.
constexpr int kFarOrder = -4, kStageOrder = -3, kLightOrder = -2;

}  // namespace

// The camera and the background must be set by now, and the camera at rest, since later moves and
// zooms are measured from here.
void StageScenery::OnStart() {
  m_cameraRest = camera->GetTransform().Position();
  m_sizeRest = camera->orthographicSize;
  background->sortingOrder = kStageOrder;
  m_far =
      Place(*background->Object().Parent(), "Far layer", background->GetTransform().LocalPosition())
          .Add<SpriteRenderer>();
  m_far->sortingOrder = kFarOrder;
}

void StageScenery::Show(const StageLook* look) {
  m_shown = look;
  // Kept even when no look was found, so that an unknown picture is searched for once and not in
  // each frame.
  m_shownSprite = background->sprite;
  for (auto& [light, _] : m_lights) light->Object().Destroy();
  m_lights.clear();
  m_far->sprite = look ? look->far : nullptr;
  m_far->Object().SetActive(look != nullptr);
  if (!look) return;
  for (const StageLight& light : look->lights) {
    SpriteRenderer& glow = AddGlow(background->Object(), 1, light.color, kLightOrder);
    // Pictures count y downwards and the world upwards, hence the minus below: a light at (270,
    // 300) is 180 pixels above the centre.
    const Vec2 offset = (light.at - kPictureCenter) / SpriteRenderer::kDefaultPixelsPerUnit;
    glow.GetTransform().SetLocalPosition({offset.x, -offset.y, 0});
    m_lights.emplace_back(glow, light);
  }
}

double StageScenery::Beat() {
  const Ref<Gameplay> play = Gameplay::Instance();
  if (play && play->player && play->player->IsStarted()) {
    const double bpm =
        LevelManager::Instance()->AnimationSpeed() * TR_CharacterController::kBaseBpm;
    return play->player->playerTime * bpm / 60;
  }
  // Adds up frame time, as there is no song to read: a frame of 0.06 s is a tenth of a beat.
  m_idleBeat += Time::Delta() * kMenuBpm / 60;
  return m_idleBeat;
}

float StageScenery::Pulse(double beat, float phase) {
  // The part of a beat since the light's last peak. Beat 7.75 with phase 0.5 gives 0.25, so the
  // fade is 0.75 and the pulse 0.5625.
  const double since = beat - phase - std::floor(beat - phase);
  const auto fade = static_cast<float>(1 - since);
  return fade * fade;
}

void StageScenery::OnLateFrame() {
  if (background->sprite != m_shownSprite) {
    const auto found = std::ranges::find(looks, background->sprite, &StageLook::stage);
    Show(found == looks.end() ? nullptr : &*found);
  }
  if (!m_shown) return;

  const Vec3 moved = camera->GetTransform().Position() - m_cameraRest;
  const Vec3 rest = background->GetTransform().LocalPosition();
  // When the camera moves by 2, the layer goes 0.7 with it and so seems to drift by 1.3.
  m_far->GetTransform().SetLocalPosition(rest + Vec3(Vec2(moved) * kFarFollow, 0));
  const float zoom = camera->orthographicSize / m_sizeRest;
  // At half the camera's size the layer shrinks to 0.825, which undoes part of the zoom.
  m_far->GetTransform().SetLocalScale(1 + (zoom - 1) * kFarFollow);

  const double beat = Beat();
  const Ref<TR_EffectController> effects = TR_EffectController::Instance();
  const float fever = effects && effects->IsInFeverMode() ? 1.2f : 1;
  for (auto& [glow, light] : m_lights) {
    const float pulse = Pulse(beat, light.phase);
    // Opacity runs from 0.3 to 0.9. Fever would lift the peak to 1.08, hence the cap.
    glow->color = light.color.WithAlpha(std::min(1.0f, (0.3f + 0.6f * pulse) * fever));
    glow->size =
        Vec2(light.size * (0.8f + 0.35f * pulse) * fever / SpriteRenderer::kDefaultPixelsPerUnit);
  }
}

}  // namespace lumo::stage
