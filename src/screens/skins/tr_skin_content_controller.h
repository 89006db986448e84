// The list of one tab of the shop: an item for every skin of the tab's kind, in table order.
#pragma once

#include "content/content_ids.h"
#include "engine/object/component.h"
#include "engine/object/template.h"

namespace lumo {

class TR_SkinItem;

class TR_SkinContentController : public Component {
 public:
  TypeOfSkin m_skinType = TypeOfSkin::NONE;
  Template m_itemTemplate;
  /// Where the items stand; the list's own object when unset.
  Ref<SceneObject> m_content;
  Ref<TR_SkinItem> m_currentSkinItem;

  void OnCreate() override;
  void OnEnable() override;
  /// The preview shows the equipped skin again, as when the shop opens.
  void ResetPreview();

 private:
  void OnSkinItemSelected(TR_SkinItem& item);
  /// Marks the item of the skin on the preview, and only that one.
  void MarkPreviewed(const std::string& skinID);
  SceneObject& Content() { return m_content ? *m_content : Object(); }

  /// Empty while the preview shows the equipped skin.
  std::string m_previewedID;
};

}  // namespace lumo
