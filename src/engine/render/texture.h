// A picture that can be drawn. It reaches the graphics card only when it is first shown.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/render/bitmap.h"

namespace lumo {

class Texture;
using TexturePtr = std::shared_ptr<Texture>;

class Texture : public std::enable_shared_from_this<Texture> {
 public:
  /// What a backend keeps for a texture.
  struct Resident {
    virtual ~Resident() = default;
  };

  explicit Texture(Bitmap bitmap);
  /// `load` runs whenever the pixels are needed and are not in memory.
  Texture(Size size, std::function<Bitmap()> load);
  virtual ~Texture();

  /// From PNG or JPEG bytes; null if they are neither. Any thread.
  static TexturePtr Decode(std::string_view bytes);
  std::string EncodePng() { return Pixels().EncodePng(); }

  int Width() const { return m_size.x; }
  int Height() const { return m_size.y; }
  Size GetSize() const { return m_size; }

  const Bitmap& Pixels();
  /// Loads the pixels of those textures that a backend has not taken yet and must load them, each
  /// on a thread of its own, and waits for all: a frame that shows several new pages decodes them
  /// side by side.
  static void LoadTogether(const std::vector<Texture*>& textures);
  /// The pixels, for changing those within `area`.
  Bitmap& Edit(PixelRect area);

  /// Where the texture is plain white, so that solid shapes can join its batches.
  std::optional<Vec2> whiteUv;

  // For backends.

  virtual bool IsRenderTarget() const { return false; }
  /// The area edited since the last call.
  std::optional<PixelRect> TakeEdits();
  /// Frees pixels that can be loaded again.
  void ReleasePixels();
  std::shared_ptr<Resident> resident;

 private:
  Size m_size;
  Bitmap m_bitmap;
  std::function<Bitmap()> m_load;
  std::optional<PixelRect> m_edits;
};

/// A texture that a camera draws into. Its colours are premultiplied by their alpha.
class RenderTexture final : public Texture {
 public:
  RenderTexture(int width, int height);

  bool IsRenderTarget() const override { return true; }
};

using RenderTexturePtr = std::shared_ptr<RenderTexture>;

}  // namespace lumo
