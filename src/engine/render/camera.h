// An orthographic view of the renderers on some layers, looking along its object's +z.
#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "engine/object/component.h"
#include "engine/render/texture.h"

namespace lumo {

class DrawList;

constexpr uint32_t LayerMask(int layer) { return 1u << layer; }

/// Screen points are pixels from the bottom left; viewport points run from 0 to 1. The z of either
/// is the distance in front of the camera.
class Camera : public Component {
 public:
  static constexpr std::string_view kMainTag = "MainCamera";

  /// Half the height of the view, in world units.
  float orthographicSize = 5;
  /// On a target narrower than this (width over height), the view grows to keep its width.
  float minAspect = 0;
  /// Cameras draw from the lowest depth to the highest.
  float depth = 0;
  uint32_t layerMask = ~0u;
  std::optional<Color> clearColor;
  /// Null draws to the screen. A texture is drawn only on a frame where something that is drawn
  /// samples it, or after RequestDraw (see RenderTextureSchedule).
  RenderTexturePtr targetTexture;

  /// The enabled camera tagged kMainTag, else the lowest that draws to the screen, else null.
  static Camera* Main();
  /// The enabled cameras, in drawing order.
  static std::vector<Camera*> All();

  Vec2 PixelSize() const;
  float Aspect() const;
  /// Half the view's width and height, in world units.
  Vec2 HalfExtents() const;

  Vec3 WorldToScreenPoint(Vec3 world) const;
  Vec3 ScreenToWorldPoint(Vec3 screen) const;
  Vec3 WorldToViewportPoint(Vec3 world) const;
  Vec3 ViewportToWorldPoint(Vec3 viewport) const;
  Ray ScreenPointToRay(Vec2 screen) const;

  /// Adds what the camera sees. Nothing is cut off by distance, in front or behind.
  void Draw(DrawList& list) const;
  /// Adds what the enabled cameras that draw into `target` see, in drawing order; null is the
  /// screen. A camera that throws is counted as a fault, and the others still draw.
  static void DrawAll(DrawList& list, const RenderTexture* target);
  /// Has the target texture drawn on the next frame that is drawn, whether or not it is shown.
  void RequestDraw() { m_drawRequested = true; }
  /// Whether a draw was requested, and forgets it.
  bool TakeDrawRequest() { return std::exchange(m_drawRequested, false); }

  void OnEnable() override;
  void OnDisable() override;

 private:
  Mat4 WorldToScreen() const;

  ActiveList<Camera>::Place m_place = ActiveList<Camera>::kNowhere;
  bool m_drawRequested = false;
};

}  // namespace lumo
