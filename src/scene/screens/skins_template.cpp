/*
 * Builds the skins shop: a top bar, a strip of tabs, a preview stage and a scrolling grid of skin
 * cards. Each tab gets its own preview and list, which hang on the page and not on the tab, and
 * keeps references to both. The cards aren't made here; each list is given the Item template to
 * build them from. The LevelManager instance must exist first, because the tabs show its cameras'
 * textures.
 */
#include "engine/render/camera.h"
#include "engine/ui/content_fitter.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/scroll_view.h"
#include "gameplay/level_manager.h"
#include "scene/kit/kit.h"
#include "scene/screens/screen_order.h"
#include "scene/screens/skins_templates.h"
#include "screens/skins/tr_skin_content_controller.h"
#include "screens/skins/tr_skin_item.h"
#include "screens/skins/tr_skin_tab.h"
#include "screens/skins/ui_skin.h"
#include "screens/widgets/tr_state_visual_toggle.h"

namespace lumo {
namespace {

// The heights stack downwards from the top of the page: the tabs start at 90, the preview at 156
// and the list at 156 + 240 + 8 = 404. A change to one moves everything under it.
constexpr float kBarHeight = 84;
constexpr float kTabsTop = kBarHeight + 6;
constexpr float kPreviewTop = kTabsTop + 66;
constexpr float kPreviewHeight = 240;
constexpr float kListTop = kPreviewTop + kPreviewHeight + 8;
// The picture, button and spacing sizes also make up the card's height: 10 + 124 + 10 + 92 + 6 +
// 18 = 260.
constexpr float kPreviewTile = 124;
constexpr Vec2 kCardButton{140, 46};
constexpr float kButtonSpacing = 6;
// Room under the picture for the two offers of a skin that takes coins or ads, and their lips.
constexpr Vec2 kCardSize{160, 10 + kPreviewTile + 10 + 2 * kCardButton.y + kButtonSpacing + 18};

// One skin: its picture, which previews it when pressed, and under it what can be done with it.
Template Item() {
  // The function runs once for every card built from the template, so each card gets its own
  // component and its own references.
  return {
      "SkinItem", [](ui::Node root) {
        root.Size(kCardSize.x, kCardSize.y);
        auto& item = root.Add<TR_SkinItem>();
        const ui::Node card = kit::Panel(root, kit::kPanel, 22).Stretch();
        // A ring round the picture while it is the one on the stage above.
        item.m_previewMark = kit::Rounded(card, kit::kGold, 22)
                                 .Named("Previewed")
                                 .Size(146, kPreviewTile + 10)
                                 .Anchor(ui::kTop)
                                 .At(0, -5)
                                 .Hidden()
                                 .Object();
        auto preview = kit::Pressable(card, BIND(item, editorBinding_PreviewSkin))
                           .Size(136, kPreviewTile)
                           .Anchor(ui::kTop)
                           .At(0, -10);
        // The picture goes into the pressable's look and not straight onto the card, so it belongs
        // to what the button shows.
        const ui::Node look = kit::LookOf(preview);
        kit::Rounded(look, kit::kSlate, 18).Stretch();
        item.m_displayImg = look.Child("Picture").Size(112).With<ui::Image>();
        item.m_displayImg->mode = ui::ImageMode::KeepAspect;

        // The column has three rows, buy, ads and use, but the card has height for two: two take 2
        // * 46 + 6 = 98, three would take 150. One at least has to be hidden.
        const ui::Node buttons = kit::Column(card, kButtonSpacing).Anchor(ui::kBottom).At(0, 14);
        // The "0" here and the "0/0" below are starting texts; the labels are stored so the item
        // can put in the real price and ad count.
        item.m_btnBuy =
            kit::Button(buttons, "0", kit::Gold, BIND(item, editorBinding_GetSkinBuy), kCardButton);
        kit::AddIcon(item.m_btnBuy->Object(), "coin");
        item.m_coinToUnlockText = kit::LabelOf(item.m_btnBuy->Object());
        item.m_btnAds = kit::Button(buttons, "0/0", kit::Secondary,
                                    BIND(item, editorBinding_GetSkinWatchAds), kCardButton);
        kit::AddIcon(item.m_btnAds->Object(), "video");
        item.m_adsText = kit::LabelOf(item.m_btnAds->Object());
        // The equipped skin says so where its use button would be.
        const ui::Node slot = buttons.Child("UseSlot").Size(kCardButton.x, kCardButton.y);
        // The slot is kept apart from the toggle: the toggle swaps "Use" and "In use" inside it,
        // while the slot can be hidden as a whole for a skin that isn't owned.
        item.m_useSlot = slot;
        const ui::Node use = slot.Child("Use").Stretch();
        item.m_btnUse =
            kit::Button(use, "Use", kit::Primary, BIND(item, editorBinding_UseSkin), kCardButton);
        const ui::Node worn = slot.Child("Worn").Stretch();
        kit::Pill(worn, kit::kInk).Stretch();
        kit::Icon(worn, "tick", 26, kit::kLime).Anchor(ui::kLeft).At(14, 0);
        kit::Label(worn, "In use", kit::kBody.Sized(22).Colored(kit::kLime)).At(12, 0);
        item.m_btnsToggle = root.Add<tr_StateVisualToggle>();
        item.m_btnsToggle->m_on = worn;
        item.m_btnsToggle->m_off = use;
      }};
}

// A tab's title, its list of skins, and its preview above the list.
TR_SkinTab& Tab(ui::Node tabs, ui::Node page, TypeOfSkin kind, std::string_view title,
                const Ref<Camera>& camera) {
  const ui::Node root = tabs.Child(std::string(title)).Size(164, 54);
  auto& tab = root.Add<TR_SkinTab>();
  tab.m_skinType = kind;
  tab.m_selectedLook = kit::Pill(root, kit::kCream).Named("Selected").Stretch();
  // The muted style is the one called Active and the ink style the one called Deactive. The title
  // starts out muted.
  tab.m_textMaterialActive = kit::kBody.Sized(22).Colored(kit::kMuted);
  tab.m_textMaterialDeactive = kit::kBody.Sized(22).Colored(kit::kInk);
  tab.m_tabTitleText = kit::Label(root, title, tab.m_textMaterialActive).Stretch(6, 0, 6, 0);
  tab.m_tabButton = kit::Pressable(root, BIND(tab, editorBinding_TabSelected)).Stretch();

  // Every tab's preview takes this same place on the page, so one at a time should be visible. The
  // tab holds its own through m_skinDisplayObject.
  const ui::Node preview = page.Child(std::string(title) + " preview")
                               .Anchor(ui::kTop)
                               .At(0, -kPreviewTop)
                               .Size(540, kPreviewHeight);
  kit::Glow(preview, 300, kit::kSky.WithAlpha(0.35f)).At(0, 10);
  kit::Pill(preview, kit::kInk.WithAlpha(0.5f)).Size(220, 26).Anchor(ui::kBottom).At(0, 8);
  // A tab without a camera gets the glow and the stand but no portrait, as with the arrows.
  if (camera) {
    auto portrait = preview.Child("Portrait").Size(kPreviewHeight).With<ui::RawImage>();
    portrait->texture = camera->targetTexture;
  }
  tab.m_skinDisplayObject = preview;

  // The list's top edge is set below the preview, and its other edges follow the page.
  const ui::Node area = page.Child(std::string(title) + " list").Stretch(0, kListTop, 0, 0);
  auto& list = area.Add<TR_SkinContentController>();
  // The list carries the same skin type as its tab; if they differed, the tab would open another
  // kind's skins.
  list.m_skinType = kind;
  list.m_itemTemplate = Item();
  auto scroller = kit::Scroller(area, ui::kVertical);
  const ui::Node content(scroller->content->Object());
  // Three cards of 160, two gaps of 12 and 12 of padding on each side make 528, which fits the 540
  // used for the bar and the preview.
  auto& grid = content.Add<ui::GridLayout>();
  grid.columns = 3;
  grid.cellSize = kCardSize;
  grid.spacing = {12, 12};
  grid.padding = {12, 4};
  // The width is left alone and the height follows the cards, which gives the vertical scroller
  // something to scroll.
  content.Add<ui::ContentFitter>(false, true);
  list.m_content = content.Object();
  tab.m_skinContentController = area;
  return tab;
}

}  // namespace

void BuildSkins(SceneObject& root) {
  auto& screen = root.Add<UISkin>();
  const ui::Node page = kit::Screen(root, screen_order::kSkin);
  kit::Backdrop(page);

  const ui::Node bar = page.Child("Bar").Anchor(ui::kTop).Size(540, kBarHeight);
  kit::IconButton(bar, "back", BIND(screen, EditorBinding_Close))
      .Anchor(ui::kLeft)
      .At(kit::kMargin - 4, 0);
  kit::Label(bar, "Skins", kit::kTitle).Width(240);
  screen.m_moneyText = kit::LabelOf(kit::CoinBadge(bar).Anchor(ui::kRight).At(-kit::kMargin, 0));

  // Three tabs of 164 with two gaps of 4 take 500 of the strip's 508.
  const ui::Node strip =
      kit::Pill(page, kit::kInk.WithAlpha(0.92f)).Named("Tabs").Size(508, 62).Anchor(ui::kTop);
  strip.At(0, -kTabsTop);
  const ui::Node tabs = kit::Row(strip, 4);
  const LevelManager& levels = *LevelManager::Instance();
  // The arrows must stay last, because the code below takes the last tab's preview for the large
  // arrow picture.
  screen.m_skinTabs = {Tab(tabs, page, TypeOfSkin::BF, "Hero", levels.m_skinBFCam),
                       Tab(tabs, page, TypeOfSkin::GF, "Buddy", levels.m_skinGFCam),
                       Tab(tabs, page, TypeOfSkin::Arrow, "Arrows", nullptr)};
  // The arrows have no stage of their own: their preview is the skin's picture, large.
  const ui::Node arrows = *screen.m_skinTabs.back()->m_skinDisplayObject;
  screen.m_arrowPreview = arrows.Child("Arrow").Size(180).With<ui::Image>();
  screen.m_arrowPreview->mode = ui::ImageMode::KeepAspect;
}

}  // namespace lumo
