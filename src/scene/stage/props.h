// The small pieces that the stage is built from.
#pragma once

#include <string_view>

#include "engine/object/scene_object.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"

namespace lumo::stage {

SceneObject& Place(SceneObject& parent, std::string name, Vec3 position);
SpriteRenderer& AddSprite(SceneObject& parent, std::string_view sprite, int order,
                          Vec2 position = Vec2(0));
/// A soft round light.
SpriteRenderer& AddGlow(SceneObject& parent, float size, Color color, int order);
/// Little stars that fly out once each time it is played.
ParticleSystem& AddSparks(SceneObject& parent, int count, float speed, Color color);

}  // namespace lumo::stage
