#include "scene/stage/stage_dressing.h"

#include "engine/object/scene_object.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "gameplay/stage/led_light.h"
#include "gameplay/stage/light_bottom_position_by_resolution_ratio.h"
#include "gameplay/stage/ray_anim.h"
#include "gameplay/stage/spectrum_kernel.h"
#include "gameplay/stage/spectrum_light.h"
#include "gameplay/stage/spectrum_vis.h"
#include "gameplay/stage/tr_multi_screen_camera.h"
#include "scene/kit/theme.h"
#include "scene/stage/lanes.h"
#include "scene/stage/props.h"
#include "scene/stage/stage_light_show.h"

namespace lumo::stage {
namespace {

/// Behind the stage's own lights, in front of its picture.
constexpr int kDressingOrder = -2;
/// The bottom of the play view on a 9:16 screen.
constexpr float kViewBottom = -6;
constexpr int kBars = 20;
constexpr float kBarPitch = 0.48f;
/// A unit of bar for each unit of the bars' scale.
constexpr float kBarScale = 1;
constexpr float kLedX = 9.55f;
constexpr int kLeds = 11;

MaterialPtr Additive(Color color) { return Material::Create(Blend::Additive, color); }

/// A quad that shows the art at `size`, behind the stage's lights.
MeshRenderer& AddMesh(SceneObject& parent, std::string_view sprite, Vec2 size, Vec2 position) {
  auto& mesh = Place(parent, std::string(sprite), {position, 0}).Add<MeshRenderer>();
  mesh.SetSprite(Sprites::Get(sprite), size);
  mesh.sortingOrder = kDressingOrder;
  return mesh;
}

/// Two rows of bars that grow up from the bottom edge, low bands in the middle, mirrored.
void AddSpectrumBars(SceneObject& play) {
  SceneObject& root = Place(play, "Spectrum bars", {0, kViewBottom, 0});
  root.GetTransform().SetLocalScale(Vec3(1, kBarScale, 1));
  for (const float side : {-1.0f, 1.0f}) {
    auto& vis = root.AddChild(side < 0 ? "Left" : "Right").Add<SpectrumVis>();
    vis.barColor = kit::kSky;
    for (int band = 0; band < kBars; ++band) {
      SceneObject& bar =
          Place(vis.Object(), "Bar", {side * (static_cast<float>(band) + 0.5f) * kBarPitch, 0, 0});
      bar.GetTransform().SetLocalScale(Vec3(1, 0, 1));
      SpriteRenderer& fill = AddSprite(bar, "play/solid", kLaneOrder, {0, 0.5f});
      fill.size = Vec2(kBarPitch * 0.7f, 1);
      fill.color = Lerp(kit::kSky, kit::kRose, static_cast<float>(band) / kBars).WithAlpha(0.32f);
      vis.cubes.emplace_back(bar);
    }
  }
}

Light& AddLight(SceneObject& parent, std::string name, Vec3 at, float size, Color color) {
  Light& light = Place(parent, std::move(name), at).Add<Light>();
  light.sprite = Sprites::Get("play/glow");
  light.size = Vec2(size);
  light.color = color;
  light.material = Additive(kWhite);
  light.sortingOrder = kDressingOrder;
  return light;
}

void AnswerBand(Light& light, int band, float gain) {
  auto& answer = light.Object().Add<SpectrumLight>();
  answer.audioChannel = band;
  answer.intensity = gain;
}

/// Spotlights over the stage that flare on the bass.
void AddSpotlights(SceneObject& scenery) {
  AnswerBand(AddLight(scenery, "Spot left", {-9, 23, 0}, 18, kit::kAmber.WithAlpha(0.3f)), 1, 7);
  AnswerBand(AddLight(scenery, "Spot right", {9, 23, 0}, 18, kit::kRose.WithAlpha(0.3f)), 1, 7);
}

/// Footlights at the bottom corners of the screen, on the snare, placed by the screen's shape.
void AddFootlights(SceneObject& play) {
  // The placement's distances are four times the view's half width.
  SceneObject& bottom = Place(play, "Footlights", {0, kViewBottom + 1, 0});
  bottom.GetTransform().SetLocalScale(0.25f);
  for (const float side : {-1.0f, 1.0f}) {
    Light& light = AddLight(bottom, "Footlight", {side, 0, 0}, 44, kit::kTeal.WithAlpha(0.2f));
    light.Object().Add<LightBottomPositionByResolutionRatio>();
    AnswerBand(light, 4, 8);
  }
}

/// A column of LED dots on a thin strip at each side of the lanes. They stand with the lanes, so
/// that a camera move on the stage never brings them over the notes.
void AddLedStrips(SceneObject& play) {
  std::vector<Ref<LedLight>> strips;
  for (const float side : {-1.0f, 1.0f}) {
    auto& led = Place(play, "LED strip", {side * kLedX, 0, 0}).Add<LedLight>();
    led.lightType = side < 0 ? LedLightType::InsideWalk : LedLightType::OutSideWalk;
    MeshRenderer& rail = AddMesh(led.Object(), "play/solid", Vec2(0.12f, 26), {0, 13});
    rail.material = Additive(kit::kGold.WithAlpha(0.35f));
    led.meshRenderers.emplace_back(rail);
    for (int i = 0; i < kLeds; ++i) {
      SpriteRenderer& dot = AddGlow(
          led.Object(), 1.1f, (i % 2 ? kit::kGold : kit::kCream).WithAlpha(0.85f), kDressingOrder);
      dot.GetTransform().SetLocalPosition({0, 1.5f + static_cast<float>(i) * 2.4f, 0});
      led.spriteRenderers.emplace_back(dot);
    }
    strips.emplace_back(led);
  }
  play.Add<StageLightShow>().strips = std::move(strips);
}

/// Faint beams from above the stage that sweep and flicker.
void AddBeams(SceneObject& scenery) {
  for (const float side : {-1.0f, 1.0f}) {
    SceneObject& pivot = Place(scenery, "Beam", {side * 6, 31, 0});
    pivot.GetTransform().SetLocalEuler({0, 0, side * 20});
    MeshRenderer& beam = AddMesh(pivot, "play/beam", Vec2(2.4f, 24), {0, -12});
    beam.color = kit::kCream.WithAlpha(0.14f);
    beam.material = Additive(kWhite);
    pivot.Add<RayAnim>().rd = beam;
  }
}

/// Taller screens than 9:16 keep the receptors at the same height above the bottom edge, and
/// give the falling notes the extra room.
void FitPlayView(Camera& camera) {
  auto& fit = camera.Object().Add<TR_MultiScreenCamera>();
  const Vec3 rest = camera.GetTransform().Position();
  const float size = camera.orthographicSize;
  fit.m_minRatio = {{9, 16}, size, rest};
  fit.m_maxRatio = {{9, 21}, size, rest + Vec3(0, size * (21.0f / 16 - 1), 0)};
  fit.m_camera = camera;
  fit.m_cameraTrsf = camera.Object();
}

}  // namespace

void BuildStageDressing(SceneObject& scenery, SceneObject& play, Camera& playCamera) {
  scenery.Add<SpectrumKernel>();
  AddBeams(scenery);
  AddSpotlights(scenery);
  AddFootlights(play);
  AddLedStrips(play);
  AddSpectrumBars(play);
  FitPlayView(playCamera);
}

}  // namespace lumo::stage
