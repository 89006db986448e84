/*
 * Builds the main menu: a scrolling list of rows, with a banner mask and a docking place for the
 * tab strip on the same page. The list gets four row templates, for the header, the tab strip and
 * two kinds of song card, and a row's widgets are made when its template is called. Each row adds
 * its own component and stores its widgets there. The header and the strip bind to UIMainMenu and
 * hold it by reference, so it must outlive them, while a card's buttons bind to the card's own
 * detail.
 */
#include <fmt/format.h>

#include "content/asset_tables.h"
#include "engine/animation/clip_player.h"
#include "engine/render/particle_system.h"
#include "engine/ui/input_field.h"
#include "gameplay/level_manager.h"
#include "scene/kit/kit.h"
#include "scene/screens/menu_templates.h"
#include "scene/screens/screen_order.h"
#include "screens/tr_item_detail.h"
#include "screens/tr_item_detail_controller.h"
#include "screens/tr_main_menu_background.h"
#include "screens/tr_main_tab_controller.h"
#include "screens/tr_main_tab_item.h"
#include "screens/ui_main_menu.h"
#include "screens/ui_main_menu_item_level_infor.h"

namespace lumo {
namespace {

constexpr float kHeaderHeight = kit::kTitleHeaderHeight + 84;
constexpr float kTabRowHeight = 76;
// The row is 12 higher than the card inside it, which keeps neighbouring cards apart.
constexpr float kCardRowHeight = 128;
constexpr Vec2 kCardSize{540 - 2 * 16, 116};
constexpr Vec2 kStartButton{132, 50};
// A song that takes coins or an ad offers both, one above the other, shorter, with "or" between.
constexpr float kOfferPairHeight = 38;
// Two offers and the word between them take 38 + 20 + 38 = 96, which fits the card's 116. Two
// buttons at the full 50 with the word would need 120.
constexpr float kOrHeight = 20;
// Added on both sides: on a page 540 wide the list becomes 540 + 2 x 600 = 1740 wide.
constexpr float kListOverhang = 600;

// The header: balance and settings over the title, then the meta-game buttons.
Template Header(UIMainMenu& screen) {
  // The lambda keeps a reference to the screen, not a copy, so the screen has to live for as long
  // as the template can be called.
  return {"Background", [&screen](ui::Node root) {
            root.Height(kHeaderHeight);
            auto& header = root.Add<TR_MainMenuBackground>();
            kit::TitleHeader(root);
            // The list is wider than the screen's column, for the title's sky; these keep to it.
            const ui::Node bar = root.Child("Bar").Anchor(ui::kTop).Size(540, 70);
            header.m_txtMoney =
                kit::LabelOf(kit::CoinBadge(bar).Anchor(ui::kTopLeft).At(kit::kMargin, -14));
            kit::IconButton(bar, "gear", BIND(screen, EditorBinding_Settings))
                .Anchor(ui::kTopRight)
                .At(-kit::kMargin + 6, -6);

            // Four buttons of 118 with gaps of 8 take 496 units, which keeps the row inside the
            // 540 column.
            const ui::Node buttons = kit::Row(root, 8).Anchor(ui::kBottom).At(0, 14);
            const Vec2 size{118, 60};
            kit::Button(buttons, "Battle", kit::Rose, BIND(screen, EditorBinding_OpenPvP), size);
            header.m_noticeDotSkin = kit::NoticeDot(kit::Button(
                buttons, "Skins", kit::Secondary, BIND(screen, EditorBinding_Skin), size));
            header.m_noticeDotLuckyWheel = kit::NoticeDot(kit::Button(
                buttons, "Wheel", kit::Gold, BIND(screen, EditorBinding_LuckyWheel), size));
            header.m_noticeDotDailyReward = kit::NoticeDot(kit::Button(
                buttons, "Daily", kit::Primary, BIND(screen, EditorBinding_DailyReward), size));
            // Just the skins dot is switched off here; the other two stay as NoticeDot made them.
            header.m_noticeDotSkin->SetActive(false);
          }};
}

// An icon for each tab that the game ships, drawn in place of its name when its row asks.
std::shared_ptr<const IconTabDataCollection> MakeTabIconTable() {
  // A record joins a tab's id to a sprite, so Tabs::HOT gets "tabs/hot". The art's name is given
  // apart from the id because the two can differ, as newSTORY and "story" do.
  auto table = std::make_shared<IconTabDataCollection>();
  const auto icon = [](Tabs id, std::string_view art) {
    return TabIconConfig{id, Sprites::Get(fmt::format("tabs/{}", art))};
  };
  table->records = {icon(Tabs::ALL, "all"), icon(Tabs::HOT, "hot"), icon(Tabs::CHILL, "chill"),
                    icon(Tabs::MASHUP, "mashup"), icon(Tabs::newSTORY, "story")};
  return table;
}

Template Tab(UIMainMenu& screen) {
  // The icon table is built once, when Tab is called, and the tabs made from this template share
  // it through the captured pointer.
  return {"Tab", [&screen, icons = MakeTabIconTable()](ui::Node root) {
            root.Size(100, 48);
            auto& tab = root.Add<TR_MainTabItem>();
            tab.m_uiMainMenuNew = screen;
            tab.m_iconTabDataConfig = icons;
            // The look stands beside the button, so that the selected tab, which takes no
            // presses, is not greyed.
            const ui::Node look = root.Child("Look").Stretch();
            tab.m_activeLook = kit::Pill(look, kit::kCream).Named("Selected").Stretch(2, 4, 2, 4);
            // The tab keeps both text styles so that it can swap them when the selection changes.
            // The label below starts in the unselected one.
            tab.m_matActive = kit::kBody.Sized(20).Colored(kit::kInk);
            tab.m_matDeactive = kit::kBody.Sized(20).Colored(kit::kMuted);
            const ui::Node text = look.Child("Text").Stretch();
            tab.m_tabText = kit::Label(text, "", tab.m_matDeactive).Stretch(6, 0, 6, 0);
            const ui::Node icon = look.Child("Icon").Stretch();
            tab.m_tabIcon = icon.Child("Image").Size(30).With<ui::Image>();
            tab.m_tabButton = kit::Pressable(root, BIND(tab, EditorBinding_TabSelected)).Stretch();
            // The icon and the name fill the same area, so the toggle has to show one and hide the
            // other: on is the icon, off is the name.
            tab.m_displayToggle = root.Add<tr_StateVisualToggle>();
            tab.m_displayToggle->m_on = icon;
            tab.m_displayToggle->m_off = text;
          }};
}

// The tab strip, with the search at its end. Its panel docks at the top of the screen.
Template TabStrip(UIMainMenu& screen) {
  return {"MainTabController", [&screen](ui::Node root) {
            root.Height(kTabRowHeight);
            auto& strip = root.Add<TR_MainTabController>();
            strip.m_uiMainMenuNew = screen;
            // The strip needs its tab template before it can make tabs, and these get the same
            // screen as the strip.
            strip.m_tabTemplate = Tab(screen);
            const ui::Node panel =
                kit::Pill(root, kit::kInk.WithAlpha(0.92f)).Named("Panel").Size(kCardSize.x, 58);
            // The controller gets the panel apart from the row, so that the panel can dock while
            // the row keeps its height in the list.
            strip.m_panel = panel;
            auto tabs = kit::Row(panel, 4).Anchor(ui::kLeft).At(0, 0);
            tabs->padding = {6, 0};
            strip.m_content = tabs;

            auto search = kit::Pressable(panel, BIND(screen, EditorBinding_Search))
                              .Size(56)
                              .Anchor(ui::kRight)
                              .At(-4, 0);
            kit::Icon(kit::LookOf(search), "search", 30, kit::kMuted);
            // The field is a child of the search button and starts hidden. Its width is 508 - 72 =
            // 436 and its right end is 64 in from the panel's, so it spans 8 to 444 and covers the
            // tabs, while the search icon stays clear beside it.
            auto field = kit::TextField(search, "Search songs")
                             .Anchor(ui::kRight)
                             .At(-60, 0)
                             .Size(kCardSize.x - 72, 46)
                             .Hidden();
            field->maxLength = 40;
            // Each change of the text goes to the screen at once, so the search runs while the
            // player types and waits for no confirmation.
            field->sig_onValueChanged.Connect(
                &screen, [&screen](std::string text) { screen.SearchInProgress(text); });
            screen.m_searchBtn = search;
          }};
}

// Makes a burst that stays silent until it is wanted: its holder is hidden and playOnEnable is
// off, so showing the holder does not start it by itself.
ParticleSystem& StartBurst(ui::Node parent, Color color) {
  const ui::Node holder = parent.Child("Effect").Anchor(ui::kRight).At(-80, 0).Hidden();
  auto& burst = holder.Add<ParticleSystem>();
  burst.playOnEnable = false;
  burst.duration = 0.35f;
  burst.bursts = {{0, 26}};
  burst.palette = {color, kit::kCream};
  burst.startSize = {8, 14};
  burst.startSpeed = {140, 280};
  // All 26 particles leave at 0 s and live up to 0.5 s, longer than the duration of 0.35 s. Hiding
  // the holder when the duration ends would cut the last of them off.
  burst.startLifetime = {0.3f, 0.5f};
  burst.drag = 3;
  burst.fadeOut = 0.6f;
  return burst;
}

// The picker keeps no difficulty of its own: both arrows call the detail, which also gets the
// label, and "EASY" is the text it starts with.
ui::Node DifficultyPicker(ui::Node card, TR_ItemDetail& detail) {
  const ui::Node picker =
      kit::Pill(card).Named("Difficulty").Anchor(ui::kBottomLeft).At(110, 14).Size(140, 36);
  auto previous = kit::Pressable(picker, BIND(detail, EditorBinding_PreviousMode))
                      .Size(40, 36)
                      .Anchor(ui::kLeft);
  // The chevron is 18 units, but the area that takes the press is 40 by 36, which makes it easier
  // to hit.
  kit::Icon(kit::LookOf(previous), "chevron_left", 18, kit::kCream);
  auto next =
      kit::Pressable(picker, BIND(detail, EditorBinding_NextMode)).Size(40, 36).Anchor(ui::kRight);
  kit::Icon(kit::LookOf(next), "chevron_right", 18, kit::kCream);
  detail.currModeDifficultImg = kit::Label(picker, "EASY", kit::kCaption.Sized(16)).Width(64);
  return picker;
}

// The stars and the best score share one block, so they are kept as two groups that can be
// switched separately. Three stars of 26 with gaps of 2 take 82 of its 86 units.
UIMainMenuItemLevelInfor& Stars(ui::Node card) {
  const ui::Node block = card.Child("LevelInfor").Anchor(ui::kBottomLeft).At(258, 16).Size(86, 30);
  auto& infor = block.Add<UIMainMenuItemLevelInfor>();
  auto stars = kit::Row(block, 2).Anchor(ui::kLeft);
  infor.starsGroup = stars;
  infor.star1Toggle = kit::Star(stars, 26);
  infor.star2Toggle = kit::Star(stars, 26);
  infor.star3Toggle = kit::Star(stars, 26);
  const ui::Node best = block.Child("BestScore").Stretch();
  kit::Label(best, "", kit::kCaption, HAlign::Left).Stretch();
  infor.bestScoreGroup = best;
  return infor;
}

// A song card. A mashup's card is the same, on a deeper panel with a round avatar.
Template Card(std::string name, bool mashup) {
  return {
      std::move(name), [mashup](ui::Node root) {
        root.Height(kCardRowHeight);
        // The controller belongs to the row and the detail to the card inside it, so the card can
        // move without moving the row.
        auto& controller = root.Add<TR_ItemDetailController>();
        const ui::Node card = kit::Panel(root, mashup ? Color::Hex(0x35235f) : kit::kPanel, 22)
                                  .Named("Card")
                                  .Size(kCardSize.x, kCardSize.y);
        auto& detail = card.Add<TR_ItemDetail>();
        controller.Item = detail;
        detail.listColorImg = {kit::kLime, kit::kGold, kit::kRose};

        // A mashup's radius of 42 is half the tile's 84, which makes it a circle; a radius of 18
        // gives a rounded square.
        const auto tile = kit::Rounded(card, kit::kGold, mashup ? 42 : 18)
                              .Named("Avatar")
                              .Anchor(ui::kLeft)
                              .At(12, 0)
                              .Size(84);
        detail.contentImg = tile;
        detail.ImgChar = tile.Child("Character").Size(76).With<ui::Image>();
        // The title is 508 - 110 - 132 - 26 = 240 wide and ends at 350, which leaves 12 units
        // before the buttons that begin at 362.
        detail.txtTitle = kit::Label(card, "", kit::kBody.Sized(24), HAlign::Left)
                              .Named("Title")
                              .Anchor(ui::kTopLeft)
                              .At(110, -14)
                              .Size(kCardSize.x - 110 - kStartButton.x - 26, 34);
        // Along the foot of the card the picker spans 110 to 250 and the stars 258 to 344, so both
        // end before the buttons.
        DifficultyPicker(card, detail);
        detail.m_levelInfor = Stars(card);

        // The lip under a button reaches below its rectangle, so the column stands a little high.
        const ui::Node buttons =
            kit::Column(card, 0).Named("Buttons").Anchor(ui::kRight).At(-14, 3);
        // The column is filled from top to bottom in this order: play, buy, the word "or", then
        // the ad. "Or" must be added between the two offers to stand between them.
        detail.BtnPlay = kit::Button(buttons, "PLAY", kit::Primary,
                                     BIND(detail, EditorBinding_PlayBtn), kStartButton);
        const auto buy = kit::Button(buttons, "0", kit::Gold,
                                     BIND(detail, EditorBinding_BuySongBtn), kStartButton);
        kit::AddIcon(buy, "coin");
        detail.BtnBuySong = buy;
        detail.m_moneyNeedText = kit::LabelOf(buy);
        const ui::Node either = buttons.Child("Or").Size(kStartButton.x, kOrHeight);
        kit::Label(either, "or", kit::kCaption.Sized(15)).Stretch();
        detail.m_offersOr = either.Object();
        // The buttons are all built at the full height of 50. The detail gets both heights so that
        // it can shorten the pair when it offers both and restore a button that stands alone.
        detail.m_buttonHeight = kStartButton.y;
        detail.m_offerPairHeight = kOfferPairHeight;
        const auto ads = kit::Button(buttons, "PLAY", kit::Secondary,
                                     BIND(detail, EditorBinding_PlayAdsBtn), kStartButton);
        kit::AddIcon(ads, "video");
        detail.BtnPlayAds = ads;
        // The three bursts lie on the same spot and differ in colour alone, so the list's order
        // decides which colour an index plays.
        detail.m_particleGroup = {StartBurst(card, kit::kLime), StartBurst(card, kit::kSky),
                                  StartBurst(card, kit::kGold)};

        // Both tags hang on one holder, so the detail can hide them together or choose between
        // them.
        const ui::Node tag = card.Child("Tag").Anchor(ui::kTopLeft).At(30, 2);
        detail.tagType = tag;
        detail.tagNew = kit::Tag(tag, "NEW", kit::kSky);
        detail.tagHot = kit::Tag(tag, "HOT", kit::kAlert);

        // The clip lifts the card from 28 units below its place to offset 0 in 0.3 s. It sits on
        // the card and not on the row's root, so the list's own placing of the row is left alone.
        auto& rise = card.Add<ClipPlayer>();
        rise.AddClip(
            "Rise",
            MakeClip(
                {0.3f, false, {{"", Property::OffsetY, {{0, -28}, {0.3f, 0, Ease::OutBack}}}}}));
        rise.defaultClip = "Rise";
        controller.m_transitionInAnim = rise;
      }};
}

}  // namespace

void BuildMainMenu(SceneObject& root) {
  auto& screen = root.Add<UIMainMenu>();
  const ui::Node page = kit::Screen(root, screen_order::kMainMenu);
  kit::Backdrop(page);
  kit::SkyAboveSafeArea(page);
  // As wide as any screen, so that the header's sky reaches both edges; the rows stay centred.
  auto list = kit::List(page).StretchAcross(-kListOverhang, -kListOverhang);
  list->endPadding = 24;
  // The two card templates differ in name and in the mashup flag, so a change to the layout in
  // Card reaches both kinds of song.
  list->rowTemplates = {Header(screen), TabStrip(screen), Card("ItemDetail", false),
                        Card("ItemMashupDetail", true)};
  screen.m_list = list;
  // Under the banner, which the network draws over the foot of the screen.
  auto mask = page.Child("BottomBannerMask").Anchors({0, 0}, {1, 0}).Pivot({0.5f, 0});
  mask.Height(UIMainMenu::kBottomBannerHeight).StretchAcross(-kListOverhang);
  kit::Solid(mask, kit::kDeepNight).Stretch();
  // The mask starts switched off, so the foot of the list is not covered until the screen turns it
  // on.
  mask.Object().SetActive(false);
  screen.m_bottomBannerMask = mask.Object();
  screen.m_contentRectTrf = list->content;
  // The panel is 58 high in a row of 76, so its top is 9 below the row's. Scrolling by the
  // header's height plus 9 brings it exactly to the top of the screen, where it should dock.
  screen.m_limitSize = kHeaderHeight + (kTabRowHeight - 58) / 2;
  // The docking place has the height of the strip's panel, 58. The band under it reaches 9 further
  // down, the same margin the panel has in its row, so the two figures follow kTabRowHeight.
  const ui::Node limit = page.Child("MainTabLimit").Anchor(ui::kTop).Size(540, 58);
  screen.m_mainTabLimit = limit;
  // It reaches past the sides and the top, for wide screens and notches.
  screen.m_mainTabBackdrop = kit::Solid(limit, kit::kDeepNight)
                                 .Named("Band")
                                 .Anchor(ui::kBottom)
                                 .At(0, -9)
                                 .Size(2000, 400)
                                 .Hidden();
}

}  // namespace lumo
