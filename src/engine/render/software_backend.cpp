/*
 * Fills triangles in memory, pixel by pixel. Begin chooses and clears the bitmap that Submit draws
 * on until the next Begin. Submit hands FillTriangle three corners at a time, in pixels; it tests
 * pixel centres against three Edges, takes texture colour from a Sampler and writes through
 * Combine. Colours are premultiplied from the sampler and tint onwards.
 */
#include "engine/render/software_backend.h"

namespace lumo {
namespace {

// Corners snap to this grid, so that triangles which share an edge neither overlap nor leave a gap.
constexpr int64_t kSubpixels = 256;
// Keeps the integer arithmetic in range: a million pixels are 2.56e8 grid units, and the products
// of two differences, below 3e17, fit in 64 bits.
constexpr float kMaxCoordinate = 1e6f;
// One bilinear sample covers about this many texels; art drawn smaller takes more samples.
constexpr float kTexelsPerSample = 2.2f;
constexpr float kMaxSamplesPerAxis = 4;

using GridPoint = glm::vec<2, int64_t>;

Vec4 ToUnit(Pixel pixel) { return Vec4(pixel.r, pixel.g, pixel.b, pixel.a) * (1 / 255.0f); }

Vec4 Premultiply(Vec4 color) { return {Vec3(color) * color.a, color.a}; }

/// Gives premultiplied colours; white where there is no texture.
struct Sampler {
  const Bitmap* bitmap = nullptr;
  bool premultiplied = false;

  Vec2 Texels() const { return bitmap ? Vec2(bitmap->width, bitmap->height) : Vec2(0); }

  Vec4 Texel(int x, int y) const {
    const Vec4 color = ToUnit(
        bitmap->At(std::clamp(x, 0, bitmap->width - 1), std::clamp(y, 0, bitmap->height - 1)));
    // Multiplied before filtering, so that the hidden colour of transparent texels does not bleed
    // into their neighbours.
    return premultiplied ? color : Premultiply(color);
  }

  Vec4 Bilinear(Vec2 texel) const {
    // Shifted to be positive, so that truncating rounds down.
    const Vec2 shifted = glm::clamp(texel, Vec2(0), Texels()) + 0.5f;
    // Texel centres lie at halves: 2.25 shifts to 2.75, so `next` is 2 and `t` 0.75, a quarter of
    // texel 1 and the rest of texel 2. At the borders Texel clamps the neighbour that falls
    // outside.
    const Size next(shifted);
    const Vec2 t = shifted - Vec2(next);
    return Lerp(Lerp(Texel(next.x - 1, next.y - 1), Texel(next.x, next.y - 1), t.x),
                Lerp(Texel(next.x - 1, next.y), Texel(next.x, next.y), t.x), t.y);
  }

  /// The average over a pixel whose sides span `across` and `down` texels.
  Vec4 Average(Vec2 texel, Vec2 across, Vec2 down, Size samples) const {
    if (!bitmap) return Vec4(1);
    if (samples == Size(1)) return Bilinear(texel);
    Vec4 sum(0);
    for (int y = 0; y < samples.y; ++y) {
      for (int x = 0; x < samples.x; ++x) {
        // Spreads the samples evenly about the pixel's centre: two on an axis lie at -0.25 and
        // 0.25 of its side.
        const Vec2 offset = (Vec2(x, y) + 0.5f) / Vec2(samples) - 0.5f;
        sum += Bilinear(texel + across * offset.x + down * offset.y);
      }
    }
    return sum / static_cast<float>(samples.x * samples.y);
  }
};

/// Twice the area between a side and a pixel's centre: positive inside the triangle.
struct Edge {
  int64_t atOrigin, perX, perY;

  Edge(GridPoint from, GridPoint to) {
    const GridPoint along = to - from, center = kSubpixels / 2 - from;
    // A centre exactly on the side belongs to only one of the two triangles that share it.
    const bool ownsTies = along.y < 0 || (along.y == 0 && along.x > 0);
    // The value is a whole number, so taking 1 off turns a tie of 0 into -1, which FillTriangle
    // rejects, and changes no other verdict.
    atOrigin = along.x * center.y - along.y * center.x - (ownsTies ? 0 : 1);
    perX = -along.y * kSubpixels;
    perY = along.x * kSubpixels;
  }
  int64_t At(int x, int y) const { return atOrigin + perX * x + perY * y; }
};

void Combine(Pixel& pixel, Vec4 source, Blend blend) {
  // A premultiplied colour without alpha is black, and would change nothing.
  if (source.a <= 0) return;
  const Vec4 under = ToUnit(pixel);
  const Vec4 result =
      blend == Blend::Additive ? under + Vec4(Vec3(source), 0) : source + under * (1 - source.a);
  pixel = Pixel::From({result.r, result.g, result.b, result.a});
}

void FillTriangle(Bitmap& picture, const PixelRect& clip, std::array<Vertex, 3> corners,
                  const Sampler& sampler, Blend blend) {
  std::array<GridPoint, 3> grid;
  for (int i = 0; i < 3; ++i) {
    const Vec2 position = corners[i].position;
    // Written as a negation so that NaN, for which comparisons are false, is refused too.
    if (!(std::abs(position.x) < kMaxCoordinate && std::abs(position.y) < kMaxCoordinate)) return;
    grid[i] = GridPoint(glm::round(position * static_cast<float>(kSubpixels)));
  }
  const GridPoint u = grid[1] - grid[0], v = grid[2] - grid[0];
  const int64_t area = u.x * v.y - u.y * v.x;
  // Corners can fall on one line after snapping; there is then nothing to fill, and the division
  // below would fail.
  if (area == 0) return;
  // Edges are positive inside for one winding only, so the other is turned round. The corners swap
  // along with the grid points to keep their colours and texture coordinates.
  if (area < 0) std::swap(grid[1], grid[2]), std::swap(corners[1], corners[2]);

  // Each edge faces the corner of the same index, so its value over the area is that corner's
  // weight. The first is only tested, as `a` takes what the other two leave.
  const Edge edges[] = {{grid[1], grid[2]}, {grid[2], grid[0]}, {grid[0], grid[1]}};
  const float perArea = 1.0f / std::abs(area);
  const auto& [a, b, c] = corners;
  const Vec4 color = ToUnit(a.color), toB = ToUnit(b.color) - color, toC = ToUnit(c.color) - color;
  const Vec2 texel = a.uv * sampler.Texels();
  const glm::mat2 toTexels((b.uv - a.uv) * sampler.Texels(), (c.uv - a.uv) * sampler.Texels());
  // The texels crossed in a step of one pixel to the right, and below, one down. They are the same
  // all over the triangle, so the sample count is found once.
  const Vec2 across = toTexels * Vec2(edges[1].perX, edges[2].perX) * perArea;
  const Vec2 down = toTexels * Vec2(edges[1].perY, edges[2].perY) * perArea;
  const Vec2 footprint(glm::length(across), glm::length(down));
  // A footprint of 5 texels takes 3 samples on its axis, as 5 / 2.2 rounds up to 3; one of 20
  // would take 10 and is held to 4.
  const Size samples(glm::clamp(glm::ceil(footprint / kTexelsPerSample), 1.0f, kMaxSamplesPerAxis));

  const Size low(glm::min(a.position, glm::min(b.position, c.position)));
  // The end is exclusive: a highest x of 7.3 gives 8, so column 7 is still tested.
  const Size high(glm::max(a.position, glm::max(b.position, c.position)) + 1.0f);
  const Size from = glm::max(low, Size(clip.x, clip.y));
  const Size to = glm::min(high, Size(clip.x + clip.width, clip.y + clip.height));
  for (int y = from.y; y < to.y; ++y) {
    for (int x = from.x; x < to.x; ++x) {
      const int64_t towardsB = edges[1].At(x, y), towardsC = edges[2].At(x, y);
      if (edges[0].At(x, y) < 0 || towardsB < 0 || towardsC < 0) continue;
      const Vec2 weights = Vec2(towardsB, towardsC) * perArea;
      // Interpolated as straight colour and multiplied by alpha afterwards, to match the sample
      // that it scales.
      const Vec4 tint = Premultiply(color + toB * weights.x + toC * weights.y);
      const Vec4 sample = sampler.Average(texel + toTexels * weights, across, down, samples);
      Combine(picture.At(x, y), sample * tint, blend);
    }
  }
}

}  // namespace

void SoftwareBackend::Begin(RenderTexture* target, Color background) {
  m_picture = target ? &target->Edit({0, 0, target->Width(), target->Height()}) : &m_display;
  std::ranges::fill(m_picture->pixels, ClearPixel(target, background));
}

void SoftwareBackend::Submit(const DrawList& list) {
  const Size size(m_picture->width, m_picture->height);
  const auto corner = [&](int index) {
    // A copy, as the list keeps its own coordinates and may share a vertex between triangles.
    Vertex vertex = list.Vertices()[list.Indices()[index]];
    vertex.position = ToPixels(list, vertex.position, size);
    return vertex;
  };
  for (const DrawList::Batch& batch : list.Batches()) {
    Sampler sampler;
    if (batch.texture) sampler = {&batch.texture->Pixels(), batch.texture->IsRenderTarget()};
    const PixelRect clip = ClipPixels(list, batch.clip, size);
    // Indices left over after the last whole triangle are ignored.
    for (int i = batch.firstIndex; i + 2 < batch.firstIndex + batch.indexCount; i += 3) {
      FillTriangle(*m_picture, clip, {corner(i), corner(i + 1), corner(i + 2)}, sampler,
                   batch.blend);
    }
  }
}

}  // namespace lumo
