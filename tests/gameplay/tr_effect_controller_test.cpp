/*
 * Checks that the camera moves towards a character, comes back to the middle and still knows that
 * middle when the stage is set up again partway. Stage places a camera at kMiddle with size 18,
 * gives the controller its objects, runs one frame and calls SetUpCameraFocus before a test asks
 * for any focus. Each test then starts a move, steps a full second so that it ends, and compares
 * the camera's place and size.
 */
#include "gameplay/tr_effect_controller.h"

#include <gtest/gtest.h>

#include "content/asset_tables.h"
#include "engine/object/scene_object.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "support/bare_scene.h"

namespace lumo {
namespace {

constexpr Vec3 kMiddle{0, 12, -10};

struct Stage {
  BareScene scene;
  // Both pointers are borrowed from objects in the scene above, so they are good just as long as
  // it lives.
  Camera* camera = nullptr;
  TR_EffectController* effects = nullptr;
  BackgroundConfig background;

  Stage() {
    SceneObject& eye = Scene::Current().AddRoot("Camera");
    eye.GetTransform().SetPosition(kMiddle);
    camera = &eye.Add<Camera>();
    camera->orthographicSize = 18;
    SceneObject& stage = Scene::Current().AddRoot("Stage");
    effects = &scene.Add<TR_EffectController>([&](TR_EffectController& effects) {
      effects.environmentCamera = *camera;
      effects.feverMode = stage.AddChild("Fever");
      effects.sickFeverEffect = stage.AddChild("Flash");
      effects.feverModeCover = stage.AddChild("Cover").Add<SpriteRenderer>();
      effects.posEnemy = stage.AddChild("Opponent");
      effects.posPlayer = stage.AddChild("Player");
      effects.posMiddleCharacter = stage.AddChild("Middle");
    });
    background.enemyPos = {-8, 0};
    background.playerPos = {8, 0};
    background.midPos = {0, 2};
    scene.Frame();
    effects->SetUpCameraFocus(background);
  }

  Vec3 CameraAt() const { return camera->GetTransform().Position(); }
};

TEST(TR_EffectController, FocusMovesTheCameraInwardsOfEachCharacterAndBackToTheMiddle) {
  Stage stage;
  stage.effects->FocusOnEnemy();
  stage.scene.Step(1);
  // The opponent stands at x = -8, but the camera stops at -4, four units inwards, and zooms from
  // size 18 to 17.
  EXPECT_NEAR(stage.CameraAt().x, -4, 1e-4f);
  EXPECT_FLOAT_EQ(stage.camera->orthographicSize, 17);
  // The camera goes straight from one character to the other, so the new target has to be worked
  // out from the middle and not from where the camera is now.
  stage.effects->FocusOnPlayer();
  stage.scene.Step(1);
  EXPECT_NEAR(stage.CameraAt().x, 4, 1e-4f);
  stage.effects->ResetFocusCamera();
  stage.scene.Step(1);
  EXPECT_NEAR(glm::distance(stage.CameraAt(), kMiddle), 0, 1e-4f);
  EXPECT_FLOAT_EQ(stage.camera->orthographicSize, 18);
}

// A new stage set up while the camera is away, or still on its way back, keeps the real middle:
// otherwise every later return to the middle would stop at the focused view.
TEST(TR_EffectController, ANewStageSetWhileTheCameraIsAwayKeepsTheRealMiddle) {
  for (const bool returning : {false, true}) {
    SCOPED_TRACE(returning ? "on its way back" : "focused");
    Stage stage;
    stage.effects->FocusOnPlayer();
    stage.scene.Step(1);
    if (returning) {
      stage.effects->ResetFocusCamera();
      // One frame leaves the return unfinished, so the setup below finds the camera between the
      // player and the middle.
      stage.scene.Frame();
    }
    stage.effects->SetUpCameraFocus(stage.background);
    stage.effects->FocusOnEnemy();
    stage.scene.Step(1);
    EXPECT_NEAR(stage.CameraAt().x, -4, 1e-4f);
    stage.effects->ResetFocusCamera();
    stage.scene.Step(1);
    EXPECT_NEAR(glm::distance(stage.CameraAt(), kMiddle), 0, 1e-4f);
  }
}

TEST(TR_EffectController, AStageWithoutAMiddleCharacterOnlyZoomsOnTheOpponent) {
  Stage stage;
  // A middle position of zero stands for a stage without a middle character. The constructor has
  // already applied the old background, so the setup must run again for this to count.
  stage.background.midPos = {0, 0};
  stage.effects->SetUpCameraFocus(stage.background);
  stage.effects->FocusOnEnemy();
  stage.scene.Step(1);
  EXPECT_NEAR(glm::distance(stage.CameraAt(), kMiddle), 0, 1e-4f);
  EXPECT_FLOAT_EQ(stage.camera->orthographicSize, 17);
}

}  // namespace
}  // namespace lumo
