/*
 * Fills a shop tab with items of one skin kind and tracks two things apart: the equipped item and
 * the previewed id. Items report both through callbacks set in OnCreate. The preview mark is
 * worked out again from an id across the whole list, so no earlier mark needs remembering.
 */
#include "screens/skins/tr_skin_content_controller.h"

#include "content/config_manager.h"
#include "content/tables/skin_table.h"
#include "engine/object/scene_object.h"
#include "screens/skins/tr_skin_item.h"

namespace lumo {

void TR_SkinContentController::OnCreate() {
  const std::string& equipped = SkinUnlock::Equipped(m_skinType);
  for (const SkinDataData& row : ConfigManager::Require<SkinDataCollection>()) {
    if (row.GetSkinType() != m_skinType) continue;
    SceneObject& object = m_itemTemplate.Instantiate(&Content());
    object.SetName(row.SkinID);
    auto& item = *object.Get<TR_SkinItem>();
    item.Init(row);
    item.onSkinItemSelected = [this](TR_SkinItem& selected) { OnSkinItemSelected(selected); };
    item.onSkinItemPreviewed = [this](TR_SkinItem& previewed) {
      m_previewedID = previewed.SkinID();
      MarkPreviewed(m_previewedID);
    };
    if (row.SkinID == equipped) m_currentSkinItem = item;
  }
  MarkPreviewed(equipped);
}

void TR_SkinContentController::OnEnable() {
  // The worn skin may have changed while the list was off, so its item is looked up again.
  const std::string& equipped = SkinUnlock::Equipped(m_skinType);
  for (SceneObject* child : Content().Children()) {
    auto* item = child->Get<TR_SkinItem>();
    if (item && item->SkinID() == equipped) m_currentSkinItem = *item;
  }
  MarkPreviewed(m_previewedID.empty() ? equipped : m_previewedID);
}

void TR_SkinContentController::ResetPreview() {
  m_previewedID.clear();
  MarkPreviewed(SkinUnlock::Equipped(m_skinType));
}

void TR_SkinContentController::MarkPreviewed(const std::string& skinID) {
  for (SceneObject* child : Content().Children()) {
    if (auto* item = child->Get<TR_SkinItem>()) item->SetPreviewMark(item->SkinID() == skinID);
  }
}

void TR_SkinContentController::OnSkinItemSelected(TR_SkinItem& item) {
  // An item switches its own toggle on before reporting, so unselecting the same item here would
  // switch it off again.
  if (m_currentSkinItem && m_currentSkinItem.Get() != &item)
    m_currentSkinItem->SkinItemUnselected();
  m_currentSkinItem = item;
}

}  // namespace lumo
