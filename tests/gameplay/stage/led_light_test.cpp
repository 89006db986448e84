/*
 * Checks a light group that fades its sprite, meshes and particles together while leaving the
 * materials it shares with other groups alone. Each Group builds one LedLight with child renderers
 * and enters them in the light's lists. Two groups receive the same materials, so a change that
 * leaks out of the first shows in the second. The tests start a change on the first group, step
 * the scene and read alphas from the materials and from drawn vertices.
 */
#include "gameplay/stage/led_light.h"

#include <gtest/gtest.h>

#include "engine/object/scene_object.h"
#include "engine/render/draw_list.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "support/bare_scene.h"

namespace lumo {
namespace {

/// A group of a sprite, three meshes that share one material and a particle system with a tint.
struct Group {
  // Declared first because members are built in declaration order, and the sprite and particles
  // are created as children of this light's object.
  LedLight& led;
  SpriteRenderer& sprite;
  std::vector<MeshRenderer*> meshes;
  ParticleSystem& particles;

  Group(BareScene& scene, const MaterialPtr& shared, const MaterialPtr& tinted)
      : led(scene.Add<LedLight>()),
        sprite(led.Object().AddChild("Sprite").Add<SpriteRenderer>()),
        particles(led.Object().AddChild("Sparks").Add<ParticleSystem>()) {
    // The sprite starts at 0.8, the meshes at 0.6 and the particles at 0.4, so an alpha restored
    // to the wrong kind of renderer would show.
    sprite.color.a = 0.8f;
    led.spriteRenderers.emplace_back(sprite);
    for (int i = 0; i < 3; ++i) {
      MeshRenderer& mesh = led.Object().AddChild("Strip").Add<MeshRenderer>();
      // The mesh needs something to draw, since DrawnAlpha tells a hidden mesh from a lit one by
      // whether any vertices come out.
      mesh.SetSprite(Sprite::FromTexture(std::make_shared<Texture>(Bitmap(Size(4)))), {1, 1});
      mesh.material = shared;
      meshes.push_back(&mesh);
      led.meshRenderers.emplace_back(mesh);
    }
    particles.material = tinted;
    led.particleSystemRenderers.emplace_back(particles);
  }
  float MeshAlpha(int i) const { return meshes[static_cast<size_t>(i)]->material->GetColor().a; }
  /// The alpha that a mesh is drawn with, or nothing when it draws nothing.
  std::optional<int> DrawnAlpha(int i) const {
    DrawList list;
    list.Reset({100, 100});
    list.SetView(glm::translate(Mat4(1), Vec3(50, 50, 0)));
    meshes[static_cast<size_t>(i)]->Draw(list);
    if (list.Vertices().empty()) return std::nullopt;
    return list.Vertices().front().color.a;
  }
  // The tinted material was created with its colour under kTintColor, so the alpha has to be asked
  // for under that name.
  float ParticleAlpha() const { return particles.material->GetColor(Material::kTintColor).a; }
};

struct LedLights : testing::Test {
  BareScene scene;
  MaterialPtr shared = Material::Create(Blend::Additive, Color(1, 1, 1, 0.6f));
  MaterialPtr tinted =
      Material::Create(Blend::Additive, Color(1, 0.5f, 0, 0.4f), Material::kTintColor);
  // The groups use the scene and both materials in their initialisers, so they must stay declared
  // after them.
  Group first{scene, shared, tinted}, second{scene, shared, tinted};
};

TEST_F(LedLights, AGroupFadesOnItsOwnCopiesOfSharedMaterials) {
  first.led.SetAllToZeroAlpha();
  scene.Step(0.1);
  EXPECT_EQ(first.sprite.color.a, 0);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(first.MeshAlpha(i), 0);
  // Meshes that shared a material before the fade still share one afterwards: the copy is made for
  // the group, not for each mesh.
  EXPECT_EQ(first.meshes[0]->material, first.meshes[2]->material);
  EXPECT_EQ(first.DrawnAlpha(1), std::nullopt);
  EXPECT_EQ(second.DrawnAlpha(1), Pixel::From(kWhite.WithAlpha(0.6f)).a);
  EXPECT_EQ(first.ParticleAlpha(), 0);
  // The other group, and the asset itself, keep what was authored.
  EXPECT_EQ(second.MeshAlpha(1), 0.6f);
  EXPECT_EQ(second.ParticleAlpha(), 0.4f);
  EXPECT_EQ(shared->GetColor().a, 0.6f);
}

TEST_F(LedLights, AFadeInOfAnUntouchedGroupEndsAtTheAuthoredAlphas) {
  first.led.SetFadeInLight(0.5f);
  // The fade in begins from dark at once, before any time has passed.
  EXPECT_EQ(first.sprite.color.a, 0);
  scene.Step(0.25);
  // Half of the 0.5 seconds has gone. The wide bounds ask just for a value between dark and 0.6,
  // whatever curve the fade follows.
  EXPECT_GT(first.MeshAlpha(0), 0.05f);
  EXPECT_LT(first.MeshAlpha(0), 0.55f);
  scene.Step(0.3);
  EXPECT_FLOAT_EQ(first.sprite.color.a, 0.8f);
  for (int i = 0; i < 3; ++i) EXPECT_FLOAT_EQ(first.MeshAlpha(i), 0.6f);
  // The meshes that took no entry of their own follow through the shared copy.
  EXPECT_EQ(first.DrawnAlpha(2), Pixel::From(kWhite.WithAlpha(0.6f)).a);
  EXPECT_FLOAT_EQ(first.ParticleAlpha(), 0.4f);

  first.led.SetFadeOutLight(0.2f);
  scene.Step(0.25);
  EXPECT_EQ(first.sprite.color.a, 0);
  EXPECT_EQ(first.MeshAlpha(2), 0);
}

TEST_F(LedLights, ABlinkIsLitForAMomentThenDark) {
  first.led.SetLightInstant();
  scene.Step(0.1);
  EXPECT_FLOAT_EQ(first.sprite.color.a, 0.8f);
  EXPECT_FLOAT_EQ(first.MeshAlpha(0), 0.6f);
  // With the 0.1 seconds above, this brings the blink to 0.5 seconds, by when the whole group must
  // be dark.
  scene.Step(0.3 + 0.05 + 0.05);
  EXPECT_EQ(first.sprite.color.a, 0);
  EXPECT_EQ(first.MeshAlpha(0), 0);
  EXPECT_EQ(first.ParticleAlpha(), 0);
}

}  // namespace
}  // namespace lumo
