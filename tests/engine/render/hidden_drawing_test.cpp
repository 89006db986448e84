#include <algorithm>
#include <functional>

#include <gtest/gtest.h>

#include "engine/object/scene.h"
#include "engine/object/scene_object.h"
#include "engine/render/atlas_index.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/measuring_backend.h"
#include "engine/render/software_backend.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/image.h"
#include "support/ui_scene.h"

namespace lumo {
namespace {

constexpr Vec2 kTarget{120, 80};

Bitmap Rasterise(const DrawList& list, float density) {
  SoftwareBackend backend(Size(kTarget * density));
  backend.Begin(nullptr, list.Background());
  backend.Submit(list);
  return backend.Display();
}

/// A 40-texel sprite: opaque in its top half, and clear in its lowest three eighths.
SpritePtr HalfOpaque() {
  Bitmap bitmap(Size(40), Pixel{200, 40, 90, 255});
  for (int y = 20; y < 40; ++y) {
    for (int x = 0; x < 40; ++x)
      bitmap.At(x, y) = {10, 200, 60, static_cast<uint8_t>(y < 25 ? 128 : 0)};
  }
  auto sprite = std::make_shared<Sprite>(*Sprite::FromTexture(std::make_shared<Texture>(bitmap)));
  sprite->content = {0, 0, 40, 25};
  sprite->core = {0, 0, 40, 20};
  return sprite;
}

// Each list is drawn as it was built and after DropHidden: the pictures must be the same to the
// last bit, at the target's size and at twice it, and the shaded area as given.
TEST(DrawList, LeavesOutWhatIsHiddenAndChangesNoPixel) {
  const SpritePtr half = HalfOpaque();
  auto opaque = std::make_shared<Sprite>(
      *Sprite::FromTexture(std::make_shared<Texture>(Bitmap(Size(8), Pixel{90, 90, 250, 255}))));
  opaque->core = {0, 0, 8, 8};
  const SpritePtr tile = opaque;
  using Step = std::function<void(DrawList&)>;
  const auto solid = [](Rect rect, Color color) {
    return [=](DrawList& list) { list.AddSprite(nullptr, Mat4(1), rect, {.color = color}); };
  };
  const auto sprite = [](const SpritePtr& sprite, Rect rect) {
    return [=](DrawList& list) { list.AddSprite(sprite.get(), Mat4(1), rect); };
  };
  const Rect whole{0, 0, kTarget.x, kTarget.y};
  constexpr Color red{1, 0, 0, 1}, blue{0, 0, 1, 1};

  struct Case {
    const char* name;
    std::vector<Step> steps;
    float area;
  };
  const Case cases[] = {
      {"an opaque rectangle hides what is under it whole",
       {solid({10, 10, 30, 30}, red), sprite(tile, {0, 0, 60, 60})},
       3600},
      {"a translucent one hides nothing",
       {solid({10, 10, 30, 30}, red), solid({0, 0, 60, 60}, blue.WithAlpha(0.5f))},
       900 + 3600},
      {"a cover hides only what is drawn before it",
       {sprite(tile, {0, 0, 60, 60}), solid({10, 10, 30, 30}, red)},
       3600 - 30 * 30 + 900},
      {"a layer that a cover hides in part is cut to the rest",
       {solid(whole, red), solid({0, 40, 120, 40}, blue)},
       4800 + 4800},
      {"an opaque fill leaves only the background",
       {solid({5, 5, 50, 50}, red), [](DrawList& list) { list.Fill(blue); }},
       0},
      {"a sprite's opaque core hides what is under it",
       {solid(whole, red), sprite(half, {0, 0, 120, 80})},
       // Rows 16 to 20 of the core are too near its edge to hide.
       120 * 48 + 120 * 80},
      {"nothing is drawn with no alpha, or out of the clip",
       {solid({0, 0, 60, 60}, kClear),
        [](DrawList& list) {
          const std::array<Vertex, 4> corners{Vertex{{200, 0}}, Vertex{{300, 0}}, Vertex{{300, 50}},
                                              Vertex{{200, 50}}};
          list.AddQuad(nullptr, Mat4(1), corners);
        }},
       0},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    for (const float density : {1.0f, 2.0f}) {
      DrawList list;
      list.Reset(kTarget, density, kBlack);
      for (const Step& step : test.steps) step(list);
      const Bitmap drawn = Rasterise(list, density);
      list.DropHidden();
      EXPECT_NEAR(list.ShadedArea(), test.area, test.area * 0.02 + 1) << density;
      const Bitmap shown = Rasterise(list, density);
      EXPECT_TRUE(drawn.pixels == shown.pixels) << "a pixel changed at density " << density;
    }
  }
}

// An index keeps each sprite's diagonals, and one written before them still loads, as unknown.
TEST(AtlasIndex, KeepsTheDiagonalsAndReadsAnIndexWithout) {
  const std::string written =
      "page 64 64 1\n"
      "sprite \"orb\" 0 4 12 40 40 0.5 0.5 0 0 0 0 2 2 36 36 10 10 20 20 12 68 -26 26\n"
      "sprite \"older\" 0 48 12 8 8 0.5 0.5 0 0 0 0 0 0 8 8 0 0 8 8\n";
  const AtlasIndex index = AtlasIndex::Parse(written);
  ASSERT_EQ(index.entries.size(), 2u);
  EXPECT_EQ(index.entries[0].diagonals, (Diagonals{12, 68, -26, 26}));
  EXPECT_EQ(index.entries[0].core, (PixelRect{10, 10, 20, 20}));
  EXPECT_FALSE(index.entries[1].diagonals.IsKnown());
  EXPECT_EQ(index.entries[1].content, (PixelRect{0, 0, 8, 8}));
  EXPECT_EQ(AtlasIndex::Parse(index.ToText()).ToText(), index.ToText());
  EXPECT_NE(index.ToText().find("12 68 -26 26\n"), std::string::npos);
}

// The shipped round art knows where its texels with alpha lie along the diagonals, and is drawn
// as that octagon where it is large: the picture stays within a step of the whole quad's, in
// every placement, and the area shrinks where it stands upright. Large art turned so that its
// texels with alpha reach the quad's edge at a slant, as a disc sliced from rounded corners does,
// keeps every pixel on that edge.
TEST(DrawList, DrawsLargeRoundArtAsItsOctagon) {
  for (const char* name : {"play/glow", "ui/round", "play/arrow/note_up"}) {
    SCOPED_TRACE(name);
    const SpritePtr art = Sprites::Get(name);
    ASSERT_TRUE(art && art->diagonals.IsKnown());
    const Bitmap& page = art->texture->Pixels();
    const Diagonals& d = art->diagonals;
    for (int y = 0; y < art->rect.height; ++y) {
      for (int x = 0; x < art->rect.width; ++x) {
        if (page.At(art->rect.x + x, art->rect.y + y).a == 0) continue;
        ASSERT_TRUE(x + y >= d.sumLow && x + y + 2 <= d.sumHigh && x - y - 1 >= d.differenceLow &&
                    x - y + 1 <= d.differenceHigh)
            << x << ", " << y;
      }
    }
    auto whole = std::make_shared<Sprite>(*art);
    whole->diagonals = {};

    struct Placing {
      const char* name;
      float angle, scale;
      bool flipX, flipY = false, disc = false;
      /// The share of the quad's area that the octagon may keep at most.
      double kept = 1;
    };
    constexpr Vec2 kCanvas{640, 640};
    std::vector<Placing> placings{
        {"larger than its texels", 0, 1.3f, false, false, false, 0.9},
        {"flipped", 0, 1.1f, true, false, false, 0.9},
        // Filtering reaches farther here, and a small sprite may gain too little to be cut.
        {"at two thirds of its texels", 0, 0.66f, false},
        {"at a third, where coarser levels reach far", 0, 0.33f, false},
    };
    // Turned through a whole circle, flipped each way, as one quad and as a disc of four corners.
    for (int turn = 0; turn < 24; ++turn) {
      const bool flipX = turn % 2, flipY = turn % 4 >= 2, disc = turn % 3 != 0;
      placings.push_back({"turned, reaching the quad's edge", turn * 0.27f,
                          600.0f / art->rect.width, flipX, flipY, disc});
    }
    for (const Placing& placing : placings) {
      SCOPED_TRACE(testing::Message() << placing.name << " by " << placing.angle);
      const Vec2 size(art->rect.width * placing.scale);
      SpriteStyle style{
          .color = {1, 0.9f, 0.6f, 0.8f}, .flipX = placing.flipX, .flipY = placing.flipY};
      if (placing.disc && art->border.left > 0) {
        style.mode = DrawMode::Sliced;
        style.unitsPerPixel = size.x / 2 / art->border.left;
      }
      const Mat4 matrix = glm::rotate(glm::translate(Mat4(1), Vec3(kCanvas / 2.0f, 0)),
                                      placing.angle, Vec3(0, 0, 1));
      const auto draw = [&](const Sprite& sprite) {
        DrawList list;
        list.Reset(kCanvas, 1, Color{0.2f, 0.3f, 0.5f, 1});
        list.AddSprite(&sprite, matrix, Rect::FromCorners(-size / 2.0f, size / 2.0f), style);
        SoftwareBackend backend{Size(kCanvas)};
        backend.Begin(nullptr, list.Background());
        backend.Submit(list);
        return std::pair(backend.Display(), list.ShadedArea());
      };
      const auto [outlinedPicture, outlinedArea] = draw(*art);
      const auto [wholePicture, wholeArea] = draw(*whole);
      EXPECT_LE(outlinedArea, wholeArea * placing.kept);
      if (placing.scale < 0.5f) {
        EXPECT_EQ(outlinedArea, wholeArea);
      }
      int worst = 0;
      for (size_t i = 0; i < wholePicture.pixels.size(); ++i) {
        const Pixel a = outlinedPicture.pixels[i], b = wholePicture.pixels[i];
        worst = std::max({worst, std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
      }
      EXPECT_LE(worst, 1);
    }
  }
}

Camera& PictureCamera(const RenderTexturePtr& picture) {
  SceneObject& object = Scene::Current().AddRoot("Picture camera");
  object.SetLayer(3);
  auto& camera = object.Add<Camera>();
  camera.layerMask = LayerMask(3);
  camera.clearColor = kClear;
  camera.targetTexture = picture;
  auto& sprite = Scene::Current().AddRoot("Subject").Add<SpriteRenderer>();
  sprite.Object().SetLayer(3);
  sprite.size = {4, 4};
  return camera;
}

// A camera's texture is drawn on the frames where something drawn samples it, or where it is asked
// for, and on no others.
TEST(RenderTexture, IsDrawnOnlyWhereSomethingShownSamplesIt) {
  struct Case {
    const char* name;
    bool shown, covered, asked;
    size_t drawn;
  };
  const Case cases[] = {
      {"nothing samples it", false, false, false, 0},
      {"an image shows it", true, false, false, 1},
      {"the image is under an opaque panel", true, true, false, 0},
      {"asked for, though nothing shows it", false, false, true, 1},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    UiScene scene({200, 200});
    const auto picture = std::make_shared<RenderTexture>(64, 64);
    Camera& camera = PictureCamera(picture);
    auto image = scene.root.Child("Portrait").Size(80).With<ui::RawImage>();
    image->texture = picture;
    image->Object().SetActive(test.shown);
    if (test.covered) scene.root.Child("Panel").Size(120).With<ui::Image>()->color = kBlack;
    if (test.asked) camera.RequestDraw();
    scene.Frame();

    MeasuringBackend measure({200, 200});
    scene.host.DrawWith(measure);
    EXPECT_EQ(measure.Targets().size(), test.drawn);
    // A request lasts one drawn frame.
    MeasuringBackend again({200, 200});
    scene.host.DrawWith(again);
    EXPECT_EQ(again.Targets().size(), test.shown && !test.covered ? 1u : 0u);
  }
}

}  // namespace
}  // namespace lumo
