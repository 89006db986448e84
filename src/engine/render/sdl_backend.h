// Draws through an SDL renderer, one SDL_RenderGeometry call for each batch.
#pragma once

#include <memory>
#include <vector>

#include "engine/render/backend.h"
#include "engine/render/texture.h"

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
  void AddAwaitedMipmaps();

  std::shared_ptr<SDL_Renderer> m_renderer;
  PixelRect m_displayArea;
  Size m_pictureSize{1};
  std::vector<Vertex> m_vertices;
  /// Until the first frame is shown, the textures whose mipmaps wait for it.
  bool m_hasPresented = false;
  std::vector<std::weak_ptr<Texture::Resident>> m_awaitingMipmaps;
};

}  // namespace lumo
