// The base of the renderers that fill a rectangle: images and texts.
#pragma once

#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/ui/rect_transform.h"

namespace lumo::ui {

class Graphic : public Renderer {
 public:
  /// Stops touches from reaching what lies behind. Controls need none: they take their own.
  bool raycastTarget = false;
  /// Optional: a blend, and a tint on `color`.
  MaterialPtr material;

  RectTransform& GetRect();
  void Draw(DrawList& list) final;

 protected:
  virtual void Paint(DrawList& list, const Rect& rect, Color tint) = 0;

 private:
  Ref<RectTransform> m_rect;
};

}  // namespace lumo::ui
