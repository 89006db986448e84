// Draws through an SDL renderer, one SDL_RenderGeometry call for each batch.
#pragma once

#include "engine/render/backend.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Window;

namespace lumo {

class SdlBackend final : public Backend {
 public:
  /// Throws if the window cannot be drawn in. The window must outlive this.
  explicit SdlBackend(SDL_Window* window);

  /// The whole window, in the device's pixels.
  Size OutputSize() const;
  /// The part of the window that is the display; the rest is left dark.
  void SetDisplayArea(PixelRect area) { m_displayArea = area; }

  void Begin(RenderTexture* target, Color background) override;
  void Submit(const DrawList& list) override;
  void Present();

 private:
  struct Uploaded;

  SDL_Texture* Upload(Texture& texture);
  SDL_Texture* Create(Texture& texture);
  void AddMipmaps(SDL_Texture* texture);

  std::shared_ptr<SDL_Renderer> m_renderer;
  PixelRect m_displayArea;
  Size m_pictureSize{1};
  std::vector<Vertex> m_vertices;
};

}  // namespace lumo
