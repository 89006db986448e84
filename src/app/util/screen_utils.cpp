/*
 * Fits sprites to the camera's view, converts between world and screen positions, and finds what
 * lies under the pointer. Sizing works with the camera it is given, while the other camera helpers
 * look up the main one on each call. Without a main camera these return an empty result: a zero
 * vector, false, null or no hit.
 */
#include "app/util/screen_utils.h"

#include "engine/host/input.h"
#include "engine/host/screen.h"
#include "engine/io/network.h"
#include "engine/object/scene_object.h"
#include "engine/object/transform.h"
#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/rect_transform.h"

namespace lumo {

void ScreenUtils::ResizeSpriteToScreen(SceneObject& object, const Camera& camera, float fitW,
                                       float fitH) {
  Transform& transform = object.GetTransform();
  // This reset stays in effect even when the object has no sprite renderer, because the early
  // return comes after it.
  transform.SetLocalScale(1);
  const SpriteRenderer* sprite = object.Get<SpriteRenderer>();
  if (!sprite) return;
  const Rect bounds = sprite->LocalBounds();
  // The orthographic size is half the height of the view; the width follows from the screen's
  // proportions.
  const float worldHeight = 2 * camera.orthographicSize;
  const float worldWidth =
      worldHeight / static_cast<float>(Screen::Height()) * static_cast<float>(Screen::Width());
  Vec3 scale(1);
  // The factor divides: a view 10 wide, a sprite 2 wide and `fitW` of 2 give a scale of 2.5, so
  // the sprite covers half the width. An axis with a factor of 0 or an empty bound keeps its scale
  // of 1.
  if (fitW != 0 && bounds.width > 0) scale.x = worldWidth / bounds.width / fitW;
  if (fitH != 0 && bounds.height > 0) scale.y = worldHeight / bounds.height / fitH;
  if (fitW != 0 || fitH != 0) scale.z = 0;
  transform.SetLocalScale(scale);
}

Vec3 ScreenUtils::getAnchor(const SpriteRenderer* sprite) {
  if (!sprite || !sprite->sprite) return Vec3(0);
  const Rect bounds = sprite->LocalBounds();
  const Vec2 centre = bounds.Min() + bounds.Size() * 0.5f;
  const Vec2 extents = bounds.Size() * 0.5f;
  const auto& rect = sprite->sprite->rect;
  // Bounds from 0 to 2 mean a pivot on the left edge: centre 1 over extent 1, times 0.5, times a
  // width of 100 pixels, gives 50. A centred pivot gives 0, and so does an axis without extent,
  // which could not be divided by.
  return {extents.x != 0 ? centre.x / extents.x * 0.5f * static_cast<float>(rect.width) : 0,
          extents.y != 0 ? centre.y / extents.y * 0.5f * static_cast<float>(rect.height) : 0, 1};
}

Vec2 ScreenUtils::WorldToScreen(const ui::RectTransform& rect, Vec3 worldPos) {
  const Camera* camera = Camera::Main();
  if (!camera) return Vec2(0);
  const Vec3 point = camera->WorldToScreenPoint(worldPos);
  const float scale = rect.Object().GetTransform().LocalScale().x;
  // The x scale serves both axes: a 200 by 100 rectangle at scale 0.5 moves the point by 50 and
  // 25.
  return Vec2(point) - rect.Size() * 0.5f * scale;
}

bool ScreenUtils::CheckInScreen(Vec3 pos, Vec3 centre, float extraZone, bool is3D) {
  // In 3D this is a distance check around `centre` and needs no camera; an `extraZone` of 0.5
  // allows anything nearer than 60 units.
  if (is3D) return glm::length(pos - centre) < extraZone * 40 + 40;
  const Camera* camera = Camera::Main();
  if (!camera) return false;
  const Vec3 point = camera->WorldToViewportPoint(pos);
  // The visible part of the viewport runs from 0 to 1 on each axis, so an `extraZone` of 0.1
  // accepts -0.1 to 1.1, ends excluded.
  return point.x > -extraZone && point.x < 1 + extraZone && point.y > -extraZone &&
         point.y < 1 + extraZone;
}

Collider* ScreenUtils::GetRayCastHit2D() {
  const Camera* camera = Camera::Main();
  if (!camera) return nullptr;
  return Physics::OverlapPoint2D(
      Vec2(camera->ScreenToWorldPoint(Vec3(Input::PointerPosition(), 0))));
}

std::optional<RaycastHit> ScreenUtils::GetRayCastHit() {
  const Camera* camera = Camera::Main();
  if (!camera) return std::nullopt;
  return Physics::Raycast(camera->ScreenPointToRay(Input::PointerPosition()), 9999);
}

bool ScreenUtils::CheckInternet() { return Network::IsReachable(); }

}  // namespace lumo
