/*
 * Turns draw lists into SDL calls: Begin picks and clears the target, Submit draws into it, and
 * Present shows the window. Begin also sets the picture size that Submit converts positions and
 * clips with, so it must come first. Upload ties a Texture to its SDL texture through `resident`,
 * calling Create at first use and sending edits after that. Mipmaps of textures made before the
 * first Present wait for the Begin that follows it.
 */
#include "engine/render/sdl_backend.h"

#include <stdexcept>

#include <SDL.h>
#include <SDL_opengl.h>

#include "engine/core/log.h"

namespace lumo {
namespace {

// The atlases' padding keeps sprites apart down to this level.
constexpr int kCoarsestMipmap = 2;
// Art is stored at twice its design size, where the finest level is still the sharpest.
constexpr float kMipmapBias = -1;

SDL_Rect ToSdl(const PixelRect& rect) { return {rect.x, rect.y, rect.width, rect.height}; }

SDL_BlendMode PremultipliedMode(Blend blend) {
  const bool adds = blend == Blend::Additive;
  const SDL_BlendFactor under = adds ? SDL_BLENDFACTOR_ONE : SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA;
  return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, under, SDL_BLENDOPERATION_ADD,
                                    adds ? SDL_BLENDFACTOR_ZERO : SDL_BLENDFACTOR_ONE, under,
                                    SDL_BLENDOPERATION_ADD);
}

// Null when the driver does not have the function, so callers test it. The cast is unchecked:
// `Function` must match the real signature.
template <class Function>
Function* GlFunction(const char* name) {
  return reinterpret_cast<Function*>(SDL_GL_GetProcAddress(name));
}

}  // namespace

// Holds the renderer weakly, so a texture that outlives the backend neither keeps the renderer
// alive nor destroys its SDL texture a second time.
struct SdlBackend::Uploaded : Texture::Resident {
  std::weak_ptr<SDL_Renderer> renderer;
  SDL_Texture* texture = nullptr;

  // A renderer takes its textures with it.
  ~Uploaded() override {
    if (texture && !renderer.expired()) SDL_DestroyTexture(texture);
  }
};

SdlBackend::SdlBackend(SDL_Window* window) {
  // SDL reads this hint when it creates a texture, so it is set before there can be one.
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC);
  if (!renderer) throw std::runtime_error(fmt::format("cannot draw: {}", SDL_GetError()));
  m_renderer.reset(renderer, SDL_DestroyRenderer);
}

Size SdlBackend::OutputSize() const {
  Size size(1);
  SDL_GetRendererOutputSize(m_renderer.get(), &size.x, &size.y);
  // At least 1 by 1, even when the window has no area.
  return glm::max(size, 1);
}

void SdlBackend::Begin(RenderTexture* target, Color background) {
  if (m_hasPresented && !m_awaitingMipmaps.empty()) AddAwaitedMipmaps();
  SDL_Renderer* renderer = m_renderer.get();
  SDL_SetRenderTarget(renderer, target ? Upload(*target) : nullptr);
  const SDL_Rect area =
      ToSdl(target ? PixelRect{0, 0, target->Width(), target->Height()} : m_displayArea);
  m_pictureSize = {area.w, area.h};
  // From here on SDL measures positions and clips from the area's top left, so Submit need not add
  // the display's offset.
  SDL_RenderSetViewport(renderer, &area);
  SDL_RenderSetClipRect(renderer, nullptr);
  // A clear takes the whole window, and the margins beside the display stay black.
  const Size output = OutputSize();
  const bool margins =
      !target && (area.x > 0 || area.y > 0 || area.w < output.x || area.h < output.y);
  const Pixel clear = ClearPixel(target, background);
  if (margins) {
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    // Replaces the black instead of blending with it, whatever the background's alpha.
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer, clear.r, clear.g, clear.b, clear.a);
    // A null rectangle fills the viewport, not the window: with a display 800 wide at x 100 in a
    // window 1000 wide, 100 pixels stay black on either side.
    SDL_RenderFillRect(renderer, nullptr);
    return;
  }
  SDL_SetRenderDrawColor(renderer, clear.r, clear.g, clear.b, clear.a);
  SDL_RenderClear(renderer);
}

void SdlBackend::Submit(const DrawList& list) {
  SDL_Renderer* renderer = m_renderer.get();
  for (const DrawList::Batch& batch : list.Batches()) {
    const SDL_Rect clip = ToSdl(ClipPixels(list, batch.clip, m_pictureSize));
    SDL_Texture* texture = batch.texture ? Upload(*batch.texture) : nullptr;
    // Without its texture a batch would be drawn as plain coloured triangles, so one whose texture
    // could not be made is left out.
    if (SDL_RectEmpty(&clip) || (batch.texture && !texture)) continue;
    SDL_RenderSetClipRect(renderer, &clip);

    // SDL's software renderer has no custom modes, and makes do with the straight one.
    const auto mode = batch.blend == Blend::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
    // Render targets hold premultiplied colours. This is true only if SDL accepts the matching
    // mode, and the vertex colours below must follow the same choice.
    const bool premultiplied =
        texture && batch.texture->IsRenderTarget() &&
        SDL_SetTextureBlendMode(texture, PremultipliedMode(batch.blend)) == 0;
    if (texture && !premultiplied) SDL_SetTextureBlendMode(texture, mode);
    SDL_SetRenderDrawBlendMode(renderer, mode);

    m_vertices.clear();
    // Writes the vertices out index by index, so the changes below stay in this copy and the draw
    // call needs no indices.
    for (int index : std::span(list.Indices()).subspan(batch.firstIndex, batch.indexCount)) {
      Vertex& vertex = m_vertices.emplace_back(list.Vertices()[index]);
      vertex.position = ToPixels(list, vertex.position, m_pictureSize);
      // SDL refuses the whole batch for one coordinate that rounding has put out of range.
      vertex.uv = glm::clamp(vertex.uv, 0.0f, 1.0f);
      if (!premultiplied) continue;
      // SDL multiplies texture by vertex colour, so the vertex's own alpha must be in its channels
      // too: 200 at alpha 128 becomes 100. The product is an int and does not overflow a byte.
      for (uint8_t* channel : {&vertex.color.r, &vertex.color.g, &vertex.color.b}) {
        *channel = *channel * vertex.color.a / 255;
      }
    }
    // The cast also needs the fields of SDL_Vertex in the same order; this checks the size alone.
    static_assert(sizeof(Vertex) == sizeof(SDL_Vertex));
    SDL_RenderGeometry(renderer, texture, reinterpret_cast<const SDL_Vertex*>(m_vertices.data()),
                       m_vertices.size(), nullptr, 0);
  }
}

void SdlBackend::Present() {
  SDL_RenderPresent(m_renderer.get());
  m_hasPresented = true;
}

void SdlBackend::AddAwaitedMipmaps() {
  for (const std::weak_ptr<Texture::Resident>& waiting : m_awaitingMipmaps) {
    // Textures that have gone since they were listed give null here and are passed over.
    if (const auto uploaded = std::static_pointer_cast<Uploaded>(waiting.lock())) {
      AddMipmaps(uploaded->texture);
    }
  }
  m_awaitingMipmaps = {};
}

SDL_Texture* SdlBackend::Upload(Texture& texture) {
  auto* uploaded = static_cast<Uploaded*>(texture.resident.get());
  if (!uploaded || uploaded->renderer.expired()) {
    // Set before Create, which may list the resident for mipmaps. If Create fails, the resident
    // stays with a null texture, so later calls do not try to create it again.
    texture.resident = std::make_shared<Uploaded>();
    uploaded = static_cast<Uploaded*>(texture.resident.get());
    uploaded->renderer = m_renderer;
    uploaded->texture = Create(texture);
  } else if (const std::optional<PixelRect> edits = texture.TakeEdits()) {
    const SDL_Rect area = ToSdl(*edits);
    // Starts at the first edited pixel but steps by the full texture's width, since that is how
    // far apart the rows lie in the bitmap.
    SDL_UpdateTexture(uploaded->texture, &area, &texture.Pixels().At(area.x, area.y),
                      texture.Width() * sizeof(Pixel));
  }
  return uploaded->texture;
}

SDL_Texture* SdlBackend::Create(Texture& texture) {
  const bool isTarget = texture.IsRenderTarget();
  SDL_Texture* created =
      SDL_CreateTexture(m_renderer.get(), SDL_PIXELFORMAT_RGBA32,
                        isTarget ? SDL_TEXTUREACCESS_TARGET : SDL_TEXTUREACCESS_STATIC,
                        texture.Width(), texture.Height());
  if (!created) {
    Log::Error("Cannot make a {}x{} texture: {}", texture.Width(), texture.Height(),
               SDL_GetError());
    return nullptr;
  }
  SDL_UpdateTexture(created, nullptr, texture.Pixels().pixels.data(),
                    texture.Width() * sizeof(Pixel));
  // Mipmaps are generated once, so a texture whose pixels change would be left with old ones;
  // render targets and edited textures go without. The edits taken here have just gone up with the
  // whole picture.
  const bool changes = isTarget || texture.TakeEdits();
  // A graphics driver's first mipmaps can take longer than the rest of the first frame, which
  // is seen sooner without them.
  if (!changes && m_hasPresented) AddMipmaps(created);
  // Upload stores the SDL texture in the resident after this returns, in time for the later Begin
  // that reads the list.
  if (!changes && !m_hasPresented) m_awaitingMipmaps.push_back(texture.resident);
  // Comes last, because the upload above reads the pixels.
  texture.ReleasePixels();
  return created;
}

// SDL has no mipmaps of its own, and without them art that is drawn small shimmers.
void SdlBackend::AddMipmaps(SDL_Texture* texture) {
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(m_renderer.get(), &info);
  // The calls below are desktop OpenGL, so textures of SDL's other drivers stay without mipmaps.
  if (info.name != std::string_view("opengl")) return;
  auto* generate = GlFunction<void(GLenum)>("glGenerateMipmap");
  auto* set = GlFunction<void(GLenum, GLenum, GLfloat)>("glTexParameterf");
  // Binding makes this the texture that the GL calls below act on.
  if (!generate || !set || SDL_GL_BindTexture(texture, nullptr, nullptr) != 0) return;
  set(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, kCoarsestMipmap);
  set(GL_TEXTURE_2D, GL_TEXTURE_LOD_BIAS, kMipmapBias);
  set(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
  // Follows the level limit, which bounds what is generated: a texture 1024 wide gets levels of
  // 512 and 256.
  generate(GL_TEXTURE_2D);
  SDL_GL_UnbindTexture(texture);
}

}  // namespace lumo
