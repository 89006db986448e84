/*
 * Times one frame of a scene holding 2000 moving sprites, split into the scene update and the
 * gathering of a draw list. The setup cuts every sprite from one shared texture, so the whole
 * scene should batch into a single draw call, and the run is reported as an error if it does not.
 * One untimed frame comes first, then 600 timed ones, whose durations are sorted for the counters.
 */
#include <benchmark/benchmark.h>

#include "engine/core/time.h"
#include "engine/host/screen.h"
#include "engine/object/scene.h"
#include "engine/object/scene_object.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/sprite_renderer.h"
#include "support/bare_scene.h"

namespace lumo {
namespace {

// Fills a grid of 40 columns by 50 rows.
constexpr int kSprites = 2000;

/// Circles about where it started, each at its own pace, so that every transform changes.
class Orbit : public Component {
 public:
  Vec3 centre{0};
  float phase = 0, radius = 1;

  void OnFrame() override {
    // A wider circle also turns faster: radii of 0.2 to 0.8 give 1.2 to 1.8 radians a second, so
    // the sprites drift out of step.
    phase += Time::Delta() * (1 + radius);
    GetTransform().SetLocalPosition(centre + Vec3(std::cos(phase), std::sin(phase), 0) * radius);
  }
};

// Sixteen sprites cut from one page, plain, nine-sliced and tiled, as a busy stage draws them.
std::vector<SpritePtr> CutAtlas() {
  // All sixteen sprites share this one texture; a second page would break the single draw call
  // checked at the end.
  const auto page = std::make_shared<Texture>(Bitmap(Size(512), Pixel{255, 255, 255, 255}));
  std::vector<SpritePtr> sprites;
  for (int i = 0; i < 16; ++i) {
    // Cells run along the rows of a 4 by 4 grid: sprite 6 starts at x 256, y 128.
    auto sprite = std::make_shared<Sprite>(
        *Sprite::FromTexture(page, PixelRect{i % 4 * 128, i / 4 * 128, 128, 128}));
    // Only these get a border. Sixteen is a multiple of four, so the renderers set to Sliced
    // below, also i % 4 == 1, always receive a bordered sprite.
    if (i % 4 == 1) sprite->border = {24, 24, 24, 24};
    sprites.push_back(std::move(sprite));
  }
  return sprites;
}

/// Moving every sprite and gathering what the camera sees; nothing is rasterised.
void MovingSprites(benchmark::State& state) {
  BareScene scene;
  Screen::SetDisplay({540, 960});
  scene.Add<Camera>([](Camera& camera) { camera.orthographicSize = 18; });

  const std::vector<SpritePtr> sprites = CutAtlas();
  for (int i = 0; i < kSprites; ++i) {
    SceneObject& object = Scene::Current().AddRoot("Sprite");
    auto& renderer = object.Add<SpriteRenderer>();
    renderer.sprite = sprites[i % sprites.size()];
    renderer.drawMode = i % 4 == 1   ? DrawMode::Sliced
                        : i % 4 == 2 ? DrawMode::Tiled
                                     : DrawMode::Simple;
    if (renderer.drawMode != DrawMode::Simple) renderer.size = Vec2(3, 2);
    auto& orbit = object.Add<Orbit>();
    // Centres run from (-10, -17.5) to (9.5, 16.8), and each sprite has a depth of its own, up to
    // 1.999.
    orbit.centre = Vec3((i % 40 - 20) * 0.5f, (i / 40 - 25) * 0.7f, i * 0.001f);
    orbit.radius = 0.2f + (i % 7) * 0.1f;
  }

  // The first frame starts every component and sizes the list's buffers.
  DrawList list;
  scene.Frame(1.0 / 60);
  list.Reset(Screen::Size());
  Camera::Main()->Draw(list);
  std::vector<double> milliseconds;
  int drawCalls = 0;
  size_t vertices = 0;
  double updating = 0;
  for (auto _ : state) {
    const double start = MonotonicSeconds();
    scene.Frame(1.0 / 60);
    const double updated = MonotonicSeconds();
    list.Reset(Screen::Size());
    Camera::Main()->Draw(list);
    updating += updated - start;
    milliseconds.push_back((MonotonicSeconds() - start) * 1000);
    drawCalls = std::max(drawCalls, list.DrawCalls());
    vertices = list.Vertices().size();
  }
  // Checks the highest count of all the timed frames, so one bad frame is enough to fail the run.
  if (drawCalls != 1) state.SkipWithError("one atlas took more than one draw call");
  std::ranges::sort(milliseconds);
  // With 600 samples this is index 594 of the sorted times, which leaves five slower frames above
  // it.
  state.counters["p99_ms"] = milliseconds[milliseconds.size() * 99 / 100];
  state.counters["worst_ms"] = milliseconds.back();
  // A mean, unlike the two figures above, and of the update alone without the draw list.
  state.counters["update_ms"] = updating * 1000 / milliseconds.size();
  state.counters["draw_calls"] = drawCalls;
  state.counters["vertices"] = static_cast<double>(vertices);
}
BENCHMARK(MovingSprites)->Iterations(600)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace lumo
