// The base of everything that is drawn: sprites, meshes, particles, images and texts.
#pragma once

#include "engine/core/math.h"
#include "engine/render/fadeable.h"

namespace lumo {

class DrawList;

/// The layer of everything under a canvas. No camera sees it.
inline constexpr int kUiLayer = 31;

/// A camera draws the renderers of its layers by sorting order, then from far to near, then in
/// order of enabling. A canvas draws those under it, of any kind, in tree order.
class Renderer : public Fadeable {
 public:
  Color color = kWhite;
  int sortingOrder = 0;

  float Alpha() const override { return color.a; }
  void SetAlpha(float alpha) override { color.a = alpha; }

  /// Adds this renderer's triangles, in world space.
  virtual void Draw(DrawList& list) = 0;

  /// Every enabled renderer.
  static ActiveList<Renderer>& Enabled();

  void OnEnable() override;
  void OnDisable() override;

 private:
  ActiveList<Renderer>::Place m_place = ActiveList<Renderer>::kNowhere;
};

}  // namespace lumo
