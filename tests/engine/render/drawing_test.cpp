/*
 * Checks drawing at two levels. The DrawList tests read the batches, indices and vertices that a
 * list builds, without drawing a pixel. The camera and text tests build a scene, run a frame and
 * read colours from a screenshot. Small helpers make plain textures, sprites and cameras, so that
 * each expected number follows from the sizes in the test.
 */
#include <set>

#include <gtest/gtest.h>

#include "engine/object/scene.h"
#include "engine/object/scene_object.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/material.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/text.h"
#include "support/ui_scene.h"

namespace lumo {
namespace {

TexturePtr Page(int side, Pixel fill = {255, 255, 255, 255}) {
  return std::make_shared<Texture>(Bitmap(Size(side), fill));
}

TEST(DrawList, JoinsNeighboursThatShareTextureBlendAndClip) {
  const TexturePtr atlas = Page(64), other = Page(64);
  // Gives the atlas a white spot. The other page gets none, so a solid shape drawn next to it
  // needs a batch of its own.
  atlas->whiteUv = Vec2(0.01f);
  const SpritePtr a = Sprite::FromTexture(atlas, PixelRect{0, 0, 32, 32});
  const SpritePtr b = Sprite::FromTexture(atlas, PixelRect{32, 0, 32, 32});
  const SpritePtr c = Sprite::FromTexture(other);
  // A null sprite stands for a solid shape without a texture.
  const Sprite* solid = nullptr;
  // The steps keep raw pointers, so the sprites above must outlive the cases.
  const auto add = [](const Sprite* sprite, float x = 0) {
    return [=](DrawList& list) { list.AddSprite(sprite, Mat4(1), {x, 0, 10, 10}); };
  };
  const auto blend = [](Blend blend) { return [=](DrawList& list) { list.SetBlend(blend); }; };
  // The 10-unit quads lie wholly inside this clip, yet a change of clip starts a new batch even
  // when it cuts nothing off.
  const auto clip = [](DrawList& list) { list.PushClip({0, 0, 50, 50}); };
  const auto unclip = [](DrawList& list) { list.PopClip(); };

  struct Case {
    const char* name;
    std::vector<std::function<void(DrawList&)>> steps;
    int drawCalls, quads;
  };
  // The numbers are draw calls, then quads. In the last case the quad at x 5000 is dropped before
  // its texture can part its neighbours, which leaves one call for two quads.
  const Case cases[] = {
      {"one atlas", {add(a.get()), add(b.get()), add(a.get())}, 1, 3},
      {"another texture between", {add(a.get()), add(c.get()), add(a.get())}, 3, 3},
      {"a solid shape borrows the atlas's white", {add(a.get()), add(solid), add(b.get())}, 1, 3},
      {"no white to borrow", {add(c.get()), add(solid), add(c.get())}, 3, 3},
      {"a change of blend",
       {add(a.get()), blend(Blend::Additive), add(b.get()), blend(Blend::Alpha), add(a.get())},
       3,
       3},
      {"a narrower clip", {add(a.get()), clip, add(b.get()), unclip, add(a.get())}, 3, 3},
      {"out of sight is left out", {add(a.get()), add(c.get(), 5000), add(b.get())}, 1, 2},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    DrawList list;
    list.Reset({200, 200});
    for (const auto& step : test.steps) step(list);
    EXPECT_EQ(list.DrawCalls(), test.drawCalls);
    EXPECT_EQ(list.Indices().size(), 6u * test.quads);
    // Batches must follow one another through the index list without a gap or an overlap, and
    // reach its end.
    int covered = 0;
    for (const DrawList::Batch& batch : list.Batches()) {
      EXPECT_EQ(batch.firstIndex, covered);
      covered += batch.indexCount;
    }
    EXPECT_EQ(covered, static_cast<int>(list.Indices().size()));
  }

  // What borrows the white must sample it, wherever its own coordinates would have been.
  DrawList list;
  list.Reset({200, 200});
  add(a.get())(list);
  add(solid)(list);
  // Vertices 4 to 7 belong to the second quad, the solid one.
  for (size_t i = 4; i < 8; ++i) EXPECT_EQ(list.Vertices()[i].uv, *atlas->whiteUv);
}

// A 100-pixel sprite with 20-pixel borders, laid over rectangles of other sizes.
TEST(DrawList, SlicingKeepsTheBordersAndTilingRepeatsTheMiddle) {
  const TexturePtr texture = Page(100);
  auto bordered = std::make_shared<Sprite>(*Sprite::FromTexture(texture));
  // Leaves a middle of 60 pixels between the borders.
  bordered->border = {20, 20, 20, 20};

  struct Case {
    const char* name;
    DrawMode mode;
    Vec2 size;
    std::set<float> xs, ys;
    float highestU;
  };
  // Sliced to 300 wide, the borders keep their 20, which gives edges at 20 and 280. At 30 wide,
  // two borders of 20 do not fit and shrink to 15 each, so the middle vanishes and three edges
  // remain. Tiled, the 260 between the borders holds four tiles of 60 and a rest of 20, from 260
  // to 280.
  const Case cases[] = {
      {"sliced", DrawMode::Sliced, {300, 50}, {0, 20, 280, 300}, {0, 20, 30, 50}, 1},
      {"borders that do not fit shrink together",
       DrawMode::Sliced,
       {30, 50},
       {0, 15, 30},
       {0, 20, 30, 50},
       1},
      {"tiled, ending in part of a tile",
       DrawMode::Tiled,
       {300, 50},
       {0, 20, 80, 140, 200, 260, 280, 300},
       {0, 20, 30, 50},
       1},
      {"plain", DrawMode::Simple, {300, 50}, {0, 300}, {0, 50}, 1},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    DrawList list;
    list.Reset({1000, 1000});
    list.AddSprite(bordered.get(), Mat4(1), {0, 0, test.size.x, test.size.y}, {.mode = test.mode});
    std::set<float> xs, ys;
    for (const Vertex& vertex : list.Vertices()) {
      xs.insert(vertex.position.x);
      ys.insert(vertex.position.y);
    }
    EXPECT_EQ(xs, test.xs);
    EXPECT_EQ(ys, test.ys);
    // Neighbouring cells do not share vertices. The tiled case has 7 columns and 3 rows, so 21
    // quads and 84 vertices.
    EXPECT_EQ(list.Vertices().size(), 4 * (test.xs.size() - 1) * (test.ys.size() - 1));
    EXPECT_EQ(list.DrawCalls(), 1);
  }

  // The last tile shows only the first third of the middle: from u 0.2 to 0.4.
  DrawList list;
  list.Reset({1000, 1000});
  list.AddSprite(bordered.get(), Mat4(1), {0, 0, 300, 50}, {.mode = DrawMode::Tiled});
  bool found = false;
  for (size_t quad = 0; quad < list.Vertices().size(); quad += 4) {
    const Vertex& from = list.Vertices()[quad];
    // Two vertices on from the first is the opposite corner of the quad.
    const Vertex& to = list.Vertices()[quad + 2];
    if (from.position.x != 260 || from.position.y != 20) continue;
    found = true;
    EXPECT_FLOAT_EQ(to.position.x, 280);
    EXPECT_NEAR(from.uv.x, 0.2f, 1e-5f);
    // The rest of 20 pixels covers 20 / 100 of the texture, so u runs from 0.2 to 0.4. The middle
    // row is 10 high, which gives 0.1 in v, in whichever direction v runs.
    EXPECT_NEAR(to.uv.x, 0.4f, 1e-5f);
    EXPECT_NEAR(std::abs(to.uv.y - from.uv.y), 0.1f, 1e-5f);
  }
  EXPECT_TRUE(found);
}

SpriteRenderer& AddSprite(int layer, SpritePtr sprite, Vec2 centre, Vec2 size, Color color) {
  SceneObject& object = Scene::Current().AddRoot("Sprite");
  object.SetLayer(layer);
  object.GetTransform().SetLocalPosition({centre, 0});
  auto& renderer = object.Add<SpriteRenderer>();
  renderer.sprite = std::move(sprite);
  renderer.size = size;
  renderer.color = color;
  return renderer;
}

Camera& AddCamera(float depth, uint32_t layers, std::optional<Color> clear) {
  auto& camera = Scene::Current().AddRoot("Camera").Add<Camera>();
  camera.depth = depth;
  camera.layerMask = layers;
  // Without a colour the camera clears nothing and draws over what earlier cameras left.
  camera.clearColor = clear;
  return camera;
}

// One camera paints a texture, which another shows on the screen; a third, made first but deeper,
// draws over both with a material's colour.
TEST(Cameras, DrawInDepthOrderAndIntoTexturesTheScreenShows) {
  // The view is 10 units high, so one unit is 10 pixels. World y points up while screenshot rows
  // count down.
  UiScene scene({100, 100});
  const SpritePtr white = Sprite::FromTexture(Page(4));
  const auto picture = std::make_shared<RenderTexture>(50, 50);

  AddCamera(2, LayerMask(2), std::nullopt);
  // Covers the lower right quarter. The white sprite comes out green because the material brings
  // its own colour.
  AddSprite(2, white, {2.5f, -2.5f}, {5, 5}, kWhite).material =
      Material::Create(Blend::Alpha, {0, 1, 0, 1});

  // Depth 0 is drawn first, so the picture is ready when the camera at depth 1 shows it. Red fills
  // its left half, and the blue clear colour remains on the right.
  AddCamera(0, LayerMask(1), Color{0, 0, 1, 1}).targetTexture = picture;
  AddSprite(1, white, {-2.5f, 0}, {5, 10}, {1, 0, 0, 1});

  AddCamera(1, LayerMask(0), kBlack);
  AddSprite(0, Sprite::FromTexture(picture), {0, 0}, {10, 10}, kWhite);

  scene.Frame();
  const Bitmap shot = scene.host.Screenshot();
  const auto at = [&](int x, int y) {
    const Pixel pixel = shot.At(x, y);
    return std::array<int, 3>{pixel.r, pixel.g, pixel.b};
  };
  // The left half is red from top to bottom, the upper right shows the picture's blue, and the
  // lower right is green, drawn last.
  EXPECT_EQ(at(20, 20), (std::array{255, 0, 0}));
  EXPECT_EQ(at(20, 80), (std::array{255, 0, 0}));
  EXPECT_EQ(at(80, 20), (std::array{0, 0, 255}));
  EXPECT_EQ(at(80, 80), (std::array{0, 255, 0}));
}

/// Across the middle of a white letter of heading size on black: how many pixels are fully lit, and
/// how many are part lit.
std::pair<int, int> StemAcrossTheMiddle(glm::ivec2 displaySize) {
  UiScene scene(displaySize);
  auto text = scene.root.Child("Text").Size(300, 300).With<ui::Text>();
  text->SetStyle({.size = 60, .color = kWhite});
  text->SetText("I");
  scene.Frame();
  const Bitmap shot = scene.host.Screenshot();
  int lit = 0, edge = 0;
  for (int x = 0; x < shot.width; ++x) {
    // The text is white on black, so one channel is enough to tell how far a pixel is lit.
    const int level = shot.At(x, shot.height / 2).g;
    // Levels above 240 count as fully lit, 16 to 240 as edge, and anything darker as background.
    lit += level > 240;
    edge += level >= 16 && level <= 240;
  }
  return {lit, edge};
}

TEST(UiText, StaysCrispWhenTheWindowGrows) {
  const auto [smallLit, smallEdge] = StemAcrossTheMiddle({540, 960});
  // Three times the first window in both directions, so the stem should be three times as wide.
  const auto [largeLit, largeEdge] = StemAcrossTheMiddle({1620, 2880});
  // Without a visible stem in the small window, two empty pictures would pass the comparisons
  // below.
  ASSERT_GE(smallLit, 5);
  EXPECT_NEAR(largeLit, 3 * smallLit, 4);
  // Stretching the small picture would spread every edge three times as wide.
  EXPECT_LE(largeEdge, smallEdge + 2);
}

}  // namespace
}  // namespace lumo
