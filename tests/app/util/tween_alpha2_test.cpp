/*
 * Fades objects through TweenAlpha2::Begin and reads the alpha back from whatever draws them: UI
 * images, sprites or a mesh's material. Begin returns the tween, which disables itself once it
 * lands and can then be replayed in either direction. Child images and sprites follow the object
 * that is faded.
 */
#include "app/util/tween_alpha2.h"

#include <gmock/gmock.h>

#include "engine/render/mesh_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/image.h"
#include "support/bare_scene.h"
#include "support/ui_scene.h"

namespace lumo {
namespace {

TEST(TweenAlpha2, FadesAPanelAndWhatLiesBelowButTheKeptOnes) {
  UiScene scene;
  ui::Node panel = scene.root.Child("Panel");
  auto& image = panel.Add<ui::Image>();
  auto& label = panel.Child("Label").Add<ui::Image>();
  auto& kept = panel.Child(std::string(TweenAlpha2::kKeepName)).Add<ui::Image>();
  ui::Node hidden = panel.Child("Hidden");
  auto& sleeping = hidden.Add<ui::Image>();
  // An inactive child is faded as well, so it has the right alpha if it is shown later.
  hidden.Object().SetActive(false);

  TweenAlpha2& fade = TweenAlpha2::Begin(panel.Object(), 1, 0);
  EXPECT_EQ(fade.from, 1);
  scene.Step(0.5);
  EXPECT_NEAR(image.color.a, 0.5f, 0.05f);
  // At 1.1 seconds the one-second fade is over, so the values are exact from here on.
  scene.Step(0.6);
  EXPECT_EQ(image.color.a, 0);
  EXPECT_EQ(label.color.a, 0);
  EXPECT_EQ(sleeping.color.a, 0);
  EXPECT_EQ(kept.color.a, 1);
  EXPECT_FALSE(fade.IsEnabled());

  fade.PlayReverse();
  scene.Step(1.1);
  EXPECT_EQ(image.color.a, 1);
}

TEST(TweenAlpha2, SpritesFadeTheirChildrenAndAZeroDurationLandsAtOnce) {
  BareScene scene;
  auto& sprite = scene.Add<SpriteRenderer>();
  auto& child = sprite.Object().AddChild("Child").Add<SpriteRenderer>();
  TweenAlpha2& fade = TweenAlpha2::Begin(sprite.Object(), 0, 0.25f);
  EXPECT_EQ(sprite.color.a, 0.25f);
  EXPECT_EQ(child.color.a, 0.25f);
  EXPECT_FALSE(fade.IsEnabled());
  EXPECT_EQ(fade.alpha(), 0.25f);

  fade.style = Tweener::Style::PingPong;
  fade.duration = 1;
  fade.from = 0;
  fade.to = 1;
  // Puts the tween back at its start, since the instant fade had left it at its end.
  fade.Sample(0, false);
  fade.PlayForward();
  // One second takes the alpha up to 1, and the remaining half second brings it back to 0.5.
  scene.Step(1.5);
  EXPECT_NEAR(sprite.color.a, 0.5f, 0.05f) << "on its way back";

  auto& mesh = scene.Add<MeshRenderer>();
  mesh.material = Material::Create();
  TweenAlpha2::Begin(mesh.Object(), 0, 0.4f);
  EXPECT_NEAR(mesh.material->GetColor().a, 0.4f, 1e-6f) << "the material of the renderer";
}

}  // namespace
}  // namespace lumo
