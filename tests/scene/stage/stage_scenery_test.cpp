/*
 * Checks a stage's extra scenery in a small hand-built scene: a far layer that follows the camera
 * part of the way and lights that flash on the beat, both shown only while the background's sprite
 * is the stage of a known look. Stage wires the camera, background and scenery together and runs
 * one frame, so that the layer and the lights are there before a test reads them. Each test then
 * changes the camera, the sprite or the time and looks again.
 */
#include "scene/stage/stage_scenery.h"

#include <gtest/gtest.h>

#include "engine/object/scene.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "support/bare_scene.h"

namespace lumo::stage {
namespace {

struct Stage {
  // Members are built in the order they are declared: the scene must come first because the root
  // is added to it, and the references below hang off the root.
  BareScene scene;
  SceneObject& root = Scene::Current().AddRoot("Scenery");
  Camera& camera = root.AddChild("Camera").Add<Camera>();
  SpriteRenderer& background = root.AddChild("Background").Add<SpriteRenderer>();
  StageScenery& scenery = root.Add<StageScenery>();

  Stage() {
    camera.orthographicSize = 18;
    scenery.looks = {{Sprites::Get("stages/pier"),
                      Sprites::Get("stages/pier_far"),
                      {{{270, 480}, 90, kWhite, 0}}}};
    scenery.background = background;
    scenery.camera = camera;
    background.sprite = scenery.looks[0].stage;
    scene.Frame();
  }
  SceneObject& Far() { return *root.Find("Far layer"); }
  // Null when the background has no children, which is how the tests see that a stage has no
  // lights.
  SpriteRenderer* Light() {
    const auto& lights = background.Object().Children();
    return lights.empty() ? nullptr : lights.front()->Get<SpriteRenderer>();
  }
};

TEST(StageScenery, TheFarLayerDriftsLessThanTheCamera) {
  Stage stage;
  ASSERT_TRUE(stage.Far().IsActive());
  EXPECT_EQ(stage.Far().Get<SpriteRenderer>()->sprite, stage.scenery.looks[0].far);

  stage.camera.GetTransform().SetLocalPosition({4, -2, 0});
  stage.scene.Frame();
  const Vec3 far = stage.Far().GetTransform().LocalPosition();
  EXPECT_GT(far.x, 0);
  EXPECT_LT(far.x, 4);
  EXPECT_LT(far.y, 0);
  EXPECT_GT(far.y, -2);
}

TEST(StageScenery, LightsFlashOncePerBeat) {
  Stage stage;
  ASSERT_TRUE(stage.Light());
  // Without a song the stage keeps a calm 100 beats a minute: five beats in three seconds.
  int flashes = 0;
  float last = stage.Light()->color.a;
  for (int frame = 0; frame < 180; ++frame) {
    stage.scene.Frame(1.0 / 60);
    const float alpha = stage.Light()->color.a;
    // Only a jump of more than 0.3 within one frame counts as a flash; a falling or slowly rising
    // alpha does not.
    if (alpha > last + 0.3f) ++flashes;
    last = alpha;
  }
  EXPECT_EQ(flashes, 5);
}

TEST(StageScenery, AStageWithoutItsOwnLookShowsNoFarLayerOrLights) {
  Stage stage;
  // The only look is that of the pier, so this sprite matches none.
  stage.background.sprite = Sprites::Get("play/lane");
  stage.scene.Frame();
  stage.scene.Frame();
  EXPECT_FALSE(stage.Far().IsActive());
  EXPECT_FALSE(stage.Light());

  stage.background.sprite = stage.scenery.looks[0].stage;
  stage.scene.Frame();
  EXPECT_TRUE(stage.Far().IsActive());
  EXPECT_TRUE(stage.Light());
}

}  // namespace
}  // namespace lumo::stage
