// Captures what the stage looks like from its object into a texture, on request, for shiny
// floors and water to show.
#pragma once

#include "engine/object/component.h"
#include "engine/render/texture.h"

namespace lumo {

class Camera;

/// A capture costs a camera's drawing, so it happens only in the frames that ask for it.
class ReflectionProbe final : public Component {
 public:
  int resolution = 128;
  /// Half the height of what it captures, in world units.
  float size = 18;
  uint32_t layerMask = ~0u;

  /// Captures once, when this frame is drawn, whether or not the texture is shown.
  void RenderProbe();
  const RenderTexturePtr& Texture() const { return m_texture; }

  void OnCreate() override;
  void OnFrame() override;
  /// Before anything that asks for a capture.
  int FrameOrder() const override { return -1000; }

 private:
  RenderTexturePtr m_texture;
  Ref<Camera> m_camera;
};

}  // namespace lumo
