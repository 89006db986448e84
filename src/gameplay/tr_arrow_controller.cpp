/*
 * Turns finger events into presses and releases of the lane receptors. A finger going down casts a
 * ray through arrowCamera, finds the TR_Arrow above the collider it hits and stores it in
 * currentArrow under the finger's index. Lifting that finger takes the receptor from the same
 * slot, so a finger that has slid away still releases the lane it pressed.
 */
#include "gameplay/tr_arrow_controller.h"

#include "app/gui/gui_manager.h"
#include "app/gui/gui_name.h"
#include "app/input_manager.h"
#include "app/t_system.h"
#include "engine/host/device.h"
#include "engine/host/input.h"
#include "engine/object/physics.h"
#include "engine/render/camera.h"
#include "gameplay/gameplay.h"
#include "gameplay/level_manager.h"
#include "gameplay/player.h"
#include "gameplay/tr_arrow.h"
#include "gameplay/tr_effect_controller.h"
#include "gameplay/tr_vsync_anim.h"

namespace lumo {
namespace {

constexpr float kPressGrowth = 0.1f;
constexpr int kPopMilliseconds = 15;

}  // namespace

void TR_ArrowController::OnStart() {
  InputManager& input = *TSystem::instance()->inputManager;
  input.OnFingerDown.Connect(this, &TR_ArrowController::OnFingerDown);
  input.OnFingerUp.Connect(this, &TR_ArrowController::OnFingerUp);
  for (size_t lane = 0; lane < arrows.size(); ++lane) {
    // The key gets a function, not a fixed point, so the position can follow the receptor and the
    // camera.
    Input::BindLaneKey(static_cast<LaneKey>(lane), this, [this, lane] {
      return Vec2(arrowCamera->WorldToScreenPoint(arrows[lane]->GetTransform().Position()));
    });
  }
}

bool TR_ArrowController::AcceptsPresses() {
  for (const int screen : {GUIName::GUI_UIMainMenuHandler, GUIName::GUI_UIPauseHandler,
                           GUIName::GUI_UIEndGameHandler}) {
    if (GUIManager::instance()->IsShowed(screen)) return false;
  }
  return !LevelManager::Instance()->enableAutoPlay && Gameplay::Instance()->player->IsStarted();
}

void TR_ArrowController::OnFingerDown(int fingerIndex, Vec2 position) {
  if (!AcceptsPresses()) return;
  // Runs before the ray is cast, so an accepted touch that hits no receptor vibrates too.
  if (TSystem::instance()->lumoUserData->vibrationOn) Device::Vibrate(kPopMilliseconds);

  const auto hit = Physics::Raycast(arrowCamera->ScreenPointToRay(position));
  if (!hit || hit->collider->Object().Tag() != kTouchTargetTag ||
      fingerIndex >= std::ssize(currentArrow))
    return;
  TR_Arrow& arrow = *(currentArrow[fingerIndex] = hit->collider->Object().GetInParents<TR_Arrow>());
  TR_VsyncAnim::Instance()->PlayCharacterAnim(true, arrow.typeAnim);
  arrow.SetCollider(true);
  arrow.ScaleEffect(kPressGrowth);
  arrow.isPressed = true;
  // Comes last because a press that finds nothing switches the box off again; enabling the
  // collider afterwards would undo that.
  arrow.DetectNote();
}

void TR_ArrowController::OnFingerUp(int fingerIndex, Vec2) {
  // AcceptsPresses is not asked here, so a finger that went down before a pause still releases its
  // lane.
  if (fingerIndex >= std::ssize(currentArrow) || !currentArrow[fingerIndex]) return;
  // Emptying the slot makes a repeated finger-up do nothing, so the growth is taken back just
  // once.
  TR_Arrow& arrow = *std::exchange(currentArrow[fingerIndex], nullptr);
  TR_EffectController::Instance()->SetGradient(static_cast<int>(arrow.typeAnim), false);
  arrow.SetCollider(false);
  arrow.ScaleEffect(-kPressGrowth);
  arrow.isPressed = false;
  arrow.SetTailNote(false);
}

}  // namespace lumo
