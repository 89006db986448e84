/*
 * Fills the previews from the player's saved choices and, in a battle, from the stage. Preview
 * rebuilds a character under its anchor and records the shown ID, so that asking for the same one
 * again costs nothing. Arrow skins need no rebuilding: SetArrowSkin hands the new looks to the
 * four existing receptors.
 */
#include "gameplay/tr_skin_manager.h"

#include "app/t_system.h"
#include "content/asset_tables.h"
#include "engine/animation/animator.h"
#include "engine/core/time.h"
#include "gameplay/level_manager.h"
#include "gameplay/tr_arrow.h"
#include "gameplay/tr_character_controller.h"
#include "gameplay/tr_vsync_anim.h"

namespace lumo {
namespace {

constexpr float kResyncPeriod = 10;

}  // namespace

void TR_SkinManager::OnStart() {
  const LumoUserData& record = *TSystem::instance()->lumoUserData;
  SetBFSkin(record.currentBFSkinID);
  SetGFSkin(record.currentGFSkinID);
  SetArrowSkin(record.currentArrowSkinID);
}

void TR_SkinManager::OnFrame() {
  m_timer += Time::Delta();
  if (m_timer < kResyncPeriod) return;
  m_timer = 0;
  // Both idles start over in the same frame, which brings them back in step even if they were
  // created at different times.
  TR_CharacterController::RestartIdle(m_charBFAnimator);
  TR_CharacterController::RestartIdle(m_charGFAnimator);
}

void TR_SkinManager::Preview(const std::string& skinID, SceneObject& anchor, std::string& shownID,
                             Ref<Animator>& animator) {
  if (skinID == shownID) return;
  const Template character = LevelManager::LoadBuiltInCharacter(skinID);
  // Nothing is touched before the template is known to exist, so a failed load keeps the old
  // preview and its ID, and the same skin can be tried again.
  if (!character) return;
  shownID = skinID;
  anchor.DestroyChildren();
  animator = character.Instantiate(&anchor).Get<Animator>();
}

void TR_SkinManager::SetArrowSkin(const std::string& skinID) {
  const SkinArrowConfig* skin = m_skinArrowDataConfig->GetSkinBySkinID(skinID);
  if (skinID == m_currentArrowSkin || !skin) return;
  m_currentArrowSkin = skinID;
  if (m_arrowSkinAnimator)
    m_arrowSkinAnimator->SetInteger("SkinAnimID", static_cast<int>(skin->arrowID));
  m_leftArrow->SetArrowSkin(skin->arrowLeft);
  m_downArrow->SetArrowSkin(skin->arrowDown);
  m_rightArrow->SetArrowSkin(skin->arrowRight);
  m_upArrow->SetArrowSkin(skin->arrowUp);
}

const SkinArrowConfig* TR_SkinManager::GetCurrentSkinArrow() const {
  return m_skinArrowDataConfig->GetSkinBySkinID(
      TSystem::instance()->lumoUserData->currentArrowSkinID);
}

void TR_SkinManager::SetEnemy(const std::string& enemyID) {
  if (enemyID == m_currentEnemyID || !LevelManager::Instance()->IsBattle()) return;
  m_currentEnemyID = enemyID;
  m_Enemy->DestroyChildren();
  if (const auto enemy = TR_VsyncAnim::Instance()->Enemy()) {
    SceneObject& copy = enemy->Object().Source()->Instantiate(m_Enemy.Get());
    // The copy is made from the source template, so it lacks the scale set on the stage, which
    // InitCharacterAnimation may have mirrored.
    copy.GetTransform().SetLocalScale(enemy->GetTransform().LocalScale());
  }
}

void TR_SkinManager::SetAnimationWithBPM(float bpm) {
  for (const Ref<Animator>& animator : {m_charBFAnimator, m_charGFAnimator}) {
    // A song at 150 BPM plays at 150 / 120 = 1.25.
    if (animator) animator->speed = bpm / TR_CharacterController::kBaseBpm;
  }
}

}  // namespace lumo
