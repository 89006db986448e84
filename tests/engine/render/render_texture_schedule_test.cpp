#include <array>
#include <vector>

#include <gtest/gtest.h>

#include "engine/object/scene.h"
#include "engine/object/scene_object.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/image.h"
#include "support/ui_scene.h"

namespace lumo {
namespace {

constexpr glm::ivec2 kScreen{160, 40};

/// Texture i's colour on frame f: each texture and frame has its own.
std::array<int, 3> ColourOf(int texture, int frame) {
  constexpr std::array<std::array<int, 3>, 6> kPalette{
      {{255, 0, 0}, {0, 255, 0}, {0, 0, 255}, {255, 255, 0}, {0, 255, 255}, {255, 0, 255}}};
  return kPalette[(texture + 3 * frame) % kPalette.size()];
}

// Each texture's camera clears it to its colour of the frame, and draws the texture it samples
// over its left half; the screen shows one texture whole. So the screen's right half is the texture
// shown, the quarter left of that what it samples, the eighth left of that what that samples, and
// so on. Two frames are drawn, each with new colours.
TEST(RenderTextureSchedule, DrawsATextureAfterTheTexturesItSamples) {
  struct Sampling {
    int sampler, sampled;
  };
  /// Screen band k shows `texture` as it was drawn `framesAgo` before the last frame.
  struct Band {
    int band, texture, framesAgo;
  };
  struct Case {
    const char* name;
    int textures;
    std::vector<Sampling> samples;
    int shown;
    std::vector<int> asked;
    std::vector<Band> bands;
  };
  const Case cases[] = {
      {"a texture asked for, which the one shown samples",
       2,
       {{1, 0}},
       1,
       {0},
       {{0, 1, 0}, {1, 0, 0}, {2, 0, 0}}},
      {"a chain of three whose far end is asked for",
       3,
       {{2, 1}, {1, 0}},
       2,
       {0},
       {{0, 2, 0}, {1, 1, 0}, {2, 0, 0}, {3, 0, 0}}},
      {"a loop: the texture shown is drawn last, and the other sees it a frame late",
       2,
       {{0, 1}, {1, 0}},
       1,
       {},
       {{0, 1, 0}, {1, 0, 0}, {2, 1, 1}, {3, 0, 1}}},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    UiScene scene(kScreen);
    std::vector<RenderTexturePtr> textures;
    std::vector<Camera*> cameras;
    for (int i = 0; i < test.textures; ++i) {
      SceneObject& object = Scene::Current().AddRoot("Picture camera");
      object.SetLayer(1 + i);
      auto& camera = object.Add<Camera>();
      camera.layerMask = LayerMask(1 + i);
      camera.targetTexture = textures.emplace_back(std::make_shared<RenderTexture>(64, 64));
      cameras.push_back(&camera);
    }
    for (const Sampling& sampling : test.samples) {
      auto& sprite = Scene::Current().AddRoot("Left half").Add<SpriteRenderer>();
      sprite.Object().SetLayer(1 + sampling.sampler);
      sprite.Object().GetTransform().SetLocalPosition({-2.5f, 0, 0});
      sprite.sprite = Sprite::FromTexture(textures[sampling.sampled]);
      sprite.size = {5, 10};
    }
    scene.root.Child("Shown").Stretch().With<ui::RawImage>()->texture = textures[test.shown];

    Bitmap shot;
    for (int frame = 0; frame < 2; ++frame) {
      for (int i = 0; i < test.textures; ++i) {
        const std::array<int, 3> rgb = ColourOf(i, frame);
        cameras[i]->clearColor = Color{rgb[0] / 255.0f, rgb[1] / 255.0f, rgb[2] / 255.0f, 1};
      }
      for (const int asked : test.asked) cameras[asked]->RequestDraw();
      scene.Frame();
      shot = scene.host.Screenshot();
    }
    for (const Band& band : test.bands) {
      SCOPED_TRACE(band.band);
      // The middle of the band [width / 2^(k+1), width / 2^k).
      const Pixel pixel = shot.At(3 * kScreen.x / (4 << band.band), kScreen.y / 2);
      EXPECT_EQ((std::array<int, 3>{pixel.r, pixel.g, pixel.b}),
                ColourOf(band.texture, 1 - band.framesAgo));
    }
  }
}

}  // namespace
}  // namespace lumo
