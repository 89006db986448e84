// Gives a camera a render texture as wide as the screen and a fixed share of its height, and
// shows it in an image.
#pragma once

#include "engine/object/component.h"
#include "engine/render/texture.h"

namespace lumo {

namespace ui {
class RawImage;
}

class Camera;

class FitUIRenderTexture : public Component {
 public:
  RenderTexturePtr rt;
  /// The texture whose settings are copied.
  RenderTexturePtr descRT;
  Ref<ui::RawImage> imageToDisplay;
  Ref<Camera> renderCamera;

  /// The texture's height for a screen of that height: 817 parts of 1920.
  static int HeightFor(int screenHeight) { return screenHeight * 817 / 1920; }

  void OnEnable() override;
  void OnStart() override;
  void OnDisable() override;

 private:
  void Create();

  bool m_started = false;
};

}  // namespace lumo
