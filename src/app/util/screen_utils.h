// Screen, camera and UI space: the MyUtils family for placing things on the screen.
#pragma once

#include <optional>

#include "engine/core/math.h"
#include "engine/object/physics.h"

namespace lumo {

class Camera;
class Collider;
class SceneObject;
class SpriteRenderer;
namespace ui {
class RectTransform;
}

struct ScreenUtils {
  /// Stretches a sprite to fill the camera's view, `fitW` and `fitH` times over; 0 leaves an axis.
  static void ResizeSpriteToScreen(SceneObject& object, const Camera& camera, float fitW,
                                   float fitH);
  /// The sprite's pivot offset in texture pixels, from its centre; zero for no sprite.
  static Vec3 getAnchor(const SpriteRenderer* sprite);
  static Vec3 WorldToUI(Vec3 v) { return v * 100.0f; }
  static Vec3 UIToWorld(Vec3 v) { return v / 100.0f; }
  /// The main camera's screen point, less half the rectangle's scaled size.
  static Vec2 WorldToScreen(const ui::RectTransform& rect, Vec3 worldPos);
  static bool CheckInScreen(Vec3 pos, Vec3 centre, float extraZone, bool is3D);
  /// The 2D collider under the pointer.
  static Collider* GetRayCastHit2D();
  /// The 3D collider that the main camera's ray through the pointer meets first.
  static std::optional<RaycastHit> GetRayCastHit();
  static bool CheckInternet();
};

}  // namespace lumo
