/*
 * Draws one shop skin from its unlock state and handles its buttons. Refresh is the single place
 * that redraws it, after Init, on enabling, and after a purchase or a counted ad. Previewing
 * applies the skin through TR_SkinManager without touching the record; using it also writes the
 * equipped id. The list hears of both through callbacks.
 */
#include "screens/skins/tr_skin_item.h"

#include "app/gui/gui_manager.h"
#include "app/gui/gui_name.h"
#include "app/t_system.h"
#include "audio/sound_manager.h"
#include "content/asset_tables.h"
#include "engine/object/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "gameplay/level_manager.h"
#include "gameplay/tr_skin_manager.h"
#include "screens/skins/ui_skin.h"
#include "screens/widgets/tr_state_visual_toggle.h"

namespace lumo {
namespace {

LumoUserData& Record() { return *TSystem::instance()->lumoUserData; }

}  // namespace

void TR_SkinItem::Init(const SkinDataData& row) {
  m_unlock = SkinUnlock::Load(row, Record());
  Refresh();
  m_isInitDone = true;
}

void TR_SkinItem::OnEnable() {
  // Without Init there is no skin id to look up yet.
  if (!m_isInitDone) return;
  m_unlock.Reload(Record());
  Refresh();
}

void TR_SkinItem::Refresh() {
  const SkinUnlock::Buttons buttons = m_unlock.Refresh(Record());
  m_btnAds->Object().SetActive(buttons.ads && !buttons.owned);
  m_btnBuy->Object().SetActive(buttons.buy && !buttons.owned);
  m_btnUse->Object().SetActive(buttons.use);
  if (m_useSlot) m_useSlot->SetActive(buttons.use);
  if (!buttons.owned) {
    m_coinToUnlockText->SetText(buttons.coinText);
    m_adsText->SetText(buttons.adsText);
  }
  const std::string& id = SkinID();
  // Arrow pictures come from the arrow config and the others from the character avatars. A missing
  // config or entry gives a null sprite, which hides the image below.
  if (SkinUnlock::KindOf(id) == TypeOfSkin::Arrow) {
    const auto& arrows = TR_SkinManager::Instance()->m_skinArrowDataConfig;
    const SkinArrowConfig* arrow = arrows ? arrows->GetSkinBySkinID(id) : nullptr;
    m_displayImg->sprite = arrow ? arrow->DisplayIcon : nullptr;
  } else {
    m_displayImg->sprite = LevelManager::Instance()->LoadCharacterAvatar(id);
  }
  // A skin whose art has not arrived shows an empty frame rather than a blank sprite.
  m_displayImg->Object().SetActive(m_displayImg->sprite != nullptr);
  m_btnsToggle->SetState(SkinUnlock::IsEquipped(id));
}

void TR_SkinItem::editorBinding_PreviewSkin() {
  SoundManager::Instance()->PlayClickButtonSound();
  TR_SkinManager& skins = *TR_SkinManager::Instance();
  const std::string& id = SkinID();
  switch (SkinUnlock::KindOf(id)) {
    case TypeOfSkin::BF:
      skins.SetBFSkin(id);
      break;
    case TypeOfSkin::GF:
      skins.SetGFSkin(id);
      break;
    // Arrows have one more step: the shop's preview image is changed as well, if the shop exists.
    default: {
      skins.SetArrowSkin(id);
      if (auto shop = GUIManager::instance()->GetGUI<UISkin>(GUIName::GUI_UISkinHandler))
        shop->PreviewArrow(id);
    }
  }
  if (onSkinItemPreviewed) onSkinItemPreviewed(*this);
}

void TR_SkinItem::editorBinding_UseSkin() {
  m_btnsToggle->SetState(true);
  // Lets the list switch off the toggle of the item equipped until now.
  if (onSkinItemSelected) onSkinItemSelected(*this);
  SkinUnlock::Equipped(SkinUnlock::KindOf(SkinID())) = SkinID();
  // Also plays the click sound, which is why this method plays none itself.
  editorBinding_PreviewSkin();
}

void TR_SkinItem::editorBinding_GetSkinBuy() {
  SoundManager::Instance()->PlayClickButtonSound();
  // Buy changes this item's own copy, so no reload is needed before drawing.
  if (m_unlock.Buy()) Refresh();
}

void TR_SkinItem::editorBinding_GetSkinWatchAds() {
  SoundManager::Instance()->PlayClickButtonSound();
  SkinUnlock::WatchAd(SkinID(), [item = Ref<TR_SkinItem>(this)] {
    if (!item) return;
    // The ad was counted on a separate copy, so without this reload the item would show the old
    // count.
    item->m_unlock.Reload(Record());
    item->Refresh();
  });
}

// Changes the look alone; the equipped id is written by the item that takes over.
void TR_SkinItem::SkinItemUnselected() { m_btnsToggle->SetState(false); }

void TR_SkinItem::SetPreviewMark(bool shown) {
  if (m_previewMark) m_previewMark->SetActive(shown);
}

}  // namespace lumo
