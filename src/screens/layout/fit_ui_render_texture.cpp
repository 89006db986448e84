#include "screens/layout/fit_ui_render_texture.h"

#include "engine/host/screen.h"
#include "engine/render/camera.h"
#include "engine/ui/image.h"

namespace lumo {

void FitUIRenderTexture::OnEnable() {
  // A texture let go on disabling is made again.
  if (m_started && !rt) Create();
}

void FitUIRenderTexture::OnStart() {
  m_started = true;
  Create();
}

void FitUIRenderTexture::Create() {
  rt = std::make_shared<RenderTexture>(Screen::Width(), HeightFor(Screen::Height()));
  if (imageToDisplay) imageToDisplay->texture = rt;
  if (renderCamera) renderCamera->targetTexture = rt;
}

void FitUIRenderTexture::OnDisable() {
  // Nothing else may keep drawing into it, or showing it.
  if (renderCamera && renderCamera->targetTexture == rt) renderCamera->targetTexture = nullptr;
  if (imageToDisplay && imageToDisplay->texture == rt) imageToDisplay->texture = nullptr;
  rt.reset();
}

}  // namespace lumo
