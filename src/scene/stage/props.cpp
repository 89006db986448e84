/*
 * Makes child objects with a sprite, a glow or sparks already set up, and returns the new
 * component so that the caller can adjust it. A glow is a sprite with its size and colour set, and
 * a sprite is a placed child, so a change to Place reaches them all.
 */
#include "scene/stage/props.h"

#include "scene/stage/lanes.h"

namespace lumo::stage {

SceneObject& Place(SceneObject& parent, std::string name, Vec3 position) {
  SceneObject& object = parent.AddChild(std::move(name));
  object.GetTransform().SetLocalPosition(position);
  return object;
}

SpriteRenderer& AddSprite(SceneObject& parent, std::string_view sprite, int order, Vec2 position) {
  auto& renderer = Place(parent, std::string(sprite), {position, 0}).Add<SpriteRenderer>();
  renderer.sprite = Sprites::Get(sprite);
  renderer.sortingOrder = order;
  return renderer;
}

SpriteRenderer& AddGlow(SceneObject& parent, float size, Color color, int order) {
  SpriteRenderer& glow = AddSprite(parent, "play/glow", order);
  glow.size = Vec2(size);
  glow.color = color;
  return glow;
}

ParticleSystem& AddSparks(SceneObject& parent, int count, float speed, Color color) {
  auto& sparks = parent.AddChild("Sparks").Add<ParticleSystem>();
  sparks.sprite = Sprites::Get("play/spark");
  sparks.sortingOrder = kSparkOrder;
  sparks.playOnEnable = false;
  sparks.duration = 0.1f;
  // The whole count leaves at time 0; with a count of 0 nothing flies until the caller sets a
  // rate.
  sparks.bursts = {{0, count}};
  sparks.palette = {kWhite, color};
  sparks.startSize = {0.45f, 0.95f};
  // A speed of 10 gives stars between 6 and 10.
  sparks.startSpeed = {speed * 0.6f, speed};
  sparks.startLifetime = {0.3f, 0.5f};
  sparks.startRotation = {0, 72};
  sparks.drag = 4;
  sparks.endScale = 0.4f;
  return sparks;
}

}  // namespace lumo::stage
