#include "engine/render/mesh_renderer.h"

#include <gtest/gtest.h>

#include "engine/object/scene_object.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "support/bare_scene.h"
#include "support/ui_scene.h"

namespace lumo {
namespace {

TexturePtr Atlas() {
  auto atlas = std::make_shared<Texture>(Bitmap(Size(64), {255, 255, 255, 255}));
  atlas->whiteUv = Vec2(0.01f);
  return atlas;
}

/// A right triangle with its right angle at the origin, its legs `side` long.
MeshPtr Triangle(float side, Pixel corner = {255, 255, 255, 255}) {
  auto mesh = std::make_shared<Mesh>();
  mesh->vertices = {{{0, 0}, corner, {0.5f, 0.5f}},
                    {{side, 0}, {255, 255, 255, 255}, {1, 0.5f}},
                    {{0, side}, {255, 255, 255, 255}, {0.5f, 0}}};
  mesh->indices = {0, 1, 2};
  return mesh;
}

MeshRenderer& AddMesh(BareScene& scene, MeshPtr mesh, TexturePtr texture, Vec2 at) {
  auto& renderer = scene.Add<MeshRenderer>();
  renderer.GetTransform().SetLocalPosition({at, 0});
  renderer.mesh = std::move(mesh);
  renderer.texture = std::move(texture);
  return renderer;
}

// A view of pixels, so that what is drawn can be read back where it was placed.
TEST(MeshRenderer, BatchesWithSpritesOfItsTextureAndTakesItsMaterialsColour) {
  BareScene scene;
  const TexturePtr atlas = Atlas();
  auto& sprite = scene.Add<SpriteRenderer>();
  sprite.sprite = Sprite::FromTexture(atlas, PixelRect{0, 0, 32, 32});
  sprite.pixelsPerUnit = 1;

  MeshRenderer& textured = AddMesh(scene, Triangle(20, {255, 255, 255, 128}), atlas, {10, 10});
  textured.material = Material::Create(Blend::Alpha, {0, 1, 0, 1});
  textured.color.a = 0.5f;
  MeshRenderer& solid = AddMesh(scene, Triangle(4), nullptr, {50, 50});

  DrawList list;
  list.Reset({100, 100});
  sprite.Draw(list);
  textured.Draw(list);
  solid.Draw(list);

  EXPECT_EQ(list.DrawCalls(), 1);
  ASSERT_EQ(list.Vertices().size(), 4u + 3 + 3);
  ASSERT_EQ(list.Indices().size(), 6u + 3 + 3);
  const std::vector<int> meshIndices(list.Indices().begin() + 6, list.Indices().end());
  EXPECT_EQ(meshIndices, (std::vector{4, 5, 6, 7, 8, 9}));

  const Vertex* mesh = &list.Vertices()[4];
  EXPECT_EQ(mesh[0].position, Vec2(10, 10));
  EXPECT_EQ(mesh[1].position, Vec2(30, 10));
  EXPECT_EQ(mesh[2].position, Vec2(10, 30));
  // Vertex colour times the renderer's colour times the material's.
  EXPECT_EQ(mesh[0].color, (Pixel{0, 255, 0, 64}));
  EXPECT_EQ(mesh[1].color, (Pixel{0, 255, 0, 128}));
  EXPECT_EQ(mesh[1].uv, Vec2(1, 0.5f));
  // Without a texture of its own it samples the atlas's white.
  EXPECT_EQ(list.Vertices()[7].uv, *atlas->whiteUv);
  EXPECT_EQ(list.Vertices()[7].color, (Pixel{255, 255, 255, 255}));
  EXPECT_EQ(list.GetBlend(), Blend::Alpha);
}

TEST(MeshRenderer, DrawsNothingWhenUnseenOrMalformed) {
  BareScene scene;
  const auto malformed = [](std::vector<int> indices) {
    auto mesh = std::make_shared<Mesh>(*Triangle(10));
    mesh->indices = std::move(indices);
    return MeshPtr(mesh);
  };
  struct Case {
    const char* name;
    MeshPtr mesh;
    float alpha;
  };
  const Case cases[] = {
      {"no mesh", nullptr, 1},
      {"transparent", Triangle(10), 0},
      {"an index past the vertices", malformed({0, 1, 3}), 1},
      {"a negative index", malformed({0, -1, 2}), 1},
      {"part of a triangle", malformed({0, 1}), 1},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    MeshRenderer& renderer = AddMesh(scene, test.mesh, Atlas(), {0, 0});
    renderer.color.a = test.alpha;
    DrawList list;
    list.Reset({100, 100});
    renderer.Draw(list);
    EXPECT_TRUE(list.Indices().empty());
    EXPECT_EQ(list.DrawCalls(), 0);
  }
}

// The quad that stands in for a sprite covers what the sprite covered, and shows it on screen.
TEST(MeshRenderer, AQuadOfASpriteCoversWhatTheSpriteDid) {
  UiScene scene({100, 100});
  auto& camera = Scene::Current().AddRoot("Camera").Add<Camera>();
  camera.clearColor = kBlack;
  const SpritePtr sprite = Sprite::FromTexture(Atlas(), PixelRect{0, 0, 16, 16}, Vec2(0, 0.5f));

  auto& quad = Scene::Current().AddRoot("Quad").Add<MeshRenderer>();
  quad.SetSprite(sprite, {5, 4});
  quad.material = Material::Create(Blend::Alpha, {0, 0, 1, 1}, Material::kTintColor);

  scene.Frame();
  const Bitmap shot = scene.host.Screenshot();
  const auto blue = [&](int x, int y) { return shot.At(x, y).b; };
  // From the pivot at the middle of the screen: 5 units right, 2 up and 2 down, at 10 pixels each.
  EXPECT_EQ(blue(75, 50), 255);
  EXPECT_EQ(blue(75, 35), 255);
  EXPECT_EQ(blue(25, 50), 0);
  EXPECT_EQ(blue(75, 80), 0);
  EXPECT_EQ(shot.At(75, 50).g, 0);
}

}  // namespace
}  // namespace lumo
