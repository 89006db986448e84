// Rasterises nothing: it counts the pixels that a frame's pictures would shade.
#pragma once

#include <vector>

#include "engine/render/backend.h"

namespace lumo {

class MeasuringBackend final : public Backend {
 public:
  explicit MeasuringBackend(Size displaySize) : m_display(displaySize) {}

  void Begin(RenderTexture* target, Color background) override;
  void Submit(const DrawList& list) override;

  /// The triangles' area, cut to their clips, over the display's area; clears not counted.
  double Screens() const;
  /// The render textures drawn, in order.
  const std::vector<const RenderTexture*>& Targets() const { return m_targets; }
  int Pictures() const { return m_pictures; }

 private:
  Size m_display;
  Size m_picture{0};
  double m_area = 0;
  int m_pictures = 0;
  std::vector<const RenderTexture*> m_targets;
};

}  // namespace lumo
