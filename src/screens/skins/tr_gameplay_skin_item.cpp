/*
 * Shows one character skin with its picture and two separate marks, one for being chosen and one
 * for being worn. Init must come first, since enabling does nothing before it; presses go to the
 * panel through onSkinItemSelected.
 */
#include "screens/skins/tr_gameplay_skin_item.h"

#include "app/t_system.h"
#include "audio/sound_manager.h"
#include "engine/object/scene_object.h"
#include "engine/ui/image.h"
#include "gameplay/level_manager.h"
#include "screens/widgets/tr_state_visual_toggle.h"

namespace lumo {
namespace {

LumoUserData& Record() { return *TSystem::instance()->lumoUserData; }

}  // namespace

void TR_GameplaySkinItem::Init(const SkinUnlock& unlock) {
  m_unlock = unlock;
  m_isInitDone = true;
  Redraw();
}

void TR_GameplaySkinItem::OnEnable() {
  if (!m_isInitDone) return;
  m_unlock.Reload(Record());
  Redraw();
}

void TR_GameplaySkinItem::Redraw() {
  m_displayImg->sprite = LevelManager::Instance()->LoadCharacterAvatar(SkinID());
  m_displayImg->Object().SetActive(m_displayImg->sprite != nullptr);
  // Each redraw moves the choice back to the worn skin, dropping one that was only tried on.
  SetSelected(SkinID() == Record().currentBFSkinID);
  RedrawUsedIcon();
}

void TR_GameplaySkinItem::SetSelected(bool selected) {
  m_isUsed = selected;
  m_btnsToggle->SetState(selected);
}

void TR_GameplaySkinItem::RedrawUsedIcon() {
  // While B is tried on and A is worn, A keeps this icon and B has the toggle.
  m_currentUsedIcon->SetActive(SkinID() == Record().currentBFSkinID);
}

void TR_GameplaySkinItem::EditorBinding_PreviewSkin() {
  SoundManager::Instance()->PlayClickButtonSound();
  if (onSkinItemSelected) onSkinItemSelected(*this);
}

}  // namespace lumo
