/*
 * Switches a shop tab's title, list and preview together, and reports a press so that the shop can
 * switch off the previous tab.
 */
#include "screens/skins/tr_skin_tab.h"

#include "audio/sound_manager.h"
#include "engine/object/scene_object.h"
#include "engine/ui/button.h"

namespace lumo {

void TR_SkinTab::editorBinding_TabSelected() {
  if (m_isSelected) return;
  SoundManager::Instance()->PlayClickButtonSound();
  SetActiveTab(true);
  if (onTabSelected) onTabSelected(*this);
}

void TR_SkinTab::SetActiveTab(bool state) {
  m_isSelected = state;
  // Despite the names, m_textMaterialDeactive is the selected look.
  m_tabTitleText->SetStyle(state ? m_textMaterialDeactive : m_textMaterialActive);
  m_tabButton->SetInteractable(!state);
  if (m_selectedLook) m_selectedLook->SetActive(state);
  m_skinContentController->SetActive(state);
  m_skinDisplayObject->SetActive(state);
}

}  // namespace lumo
