// The screens' layouts on the shapes of the phones and tablets that the game is played on.
#include <map>
#include <set>

#include <gmock/gmock.h>

#include "app/gui/gui_manager.h"
#include "app/gui/gui_name.h"
#include "content/config_manager.h"
#include "content/tables/skin_table.h"
#include "drive/driver.h"
#include "engine/object/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "engine/ui/recycling_list.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_frame.h"
#include "gameplay/ui_gameplay.h"
#include "scene/kit/theme.h"
#include "screens/skins/tr_gameplay_skin_content_controller.h"
#include "screens/skins/tr_skin_item.h"
#include "screens/tr_item_detail.h"
#include "screens/tr_pvp_loading.h"
#include "screens/ui_end_game.h"
#include "screens/ui_loading.h"
#include "screens/ui_main_menu.h"
#include "screens/widgets/tr_state_visual_toggle.h"
#include "support/song.h"

namespace lumo {
namespace {

using namespace GUIName;

// A screen size in pixels with the insets that the device keeps free; empty braces for the insets
// mean none.
struct Shape {
  glm::ivec2 size;
  SafeInsets safeArea;
};

// Labels the failing shape in a trace. Only the top inset is looked at, which is enough to tell
// the two 1080x2400 shapes apart.
std::ostream& operator<<(std::ostream& out, const Shape& shape) {
  return out << shape.size.x << "x" << shape.size.y << (shape.safeArea.top ? " with a notch" : "");
}

const Shape kShapes[] = {
    {{540, 960}, {}}, {{1080, 2400}, {}}, {{1080, 2400}, {96, 48}}, {{768, 1024}, {}}};

/// A returning player with coins, whose reward for today is taken, on a device of that shape.
DriveOptions On(const Shape& shape) {
  DriveOptions options{.fps = 30, .adsFill = false};
  options.host.size = shape.size;
  options.host.safeArea = shape.safeArea;
  options.preferences = {{"StorageData", R"({"isFirstTimePlay": false, "coin": 5000,
      "lastLogin": "2027-03-01T08:00:00", "todayClaimedState": 2})"}};
  return options;
}

using Rects = std::map<const SceneObject*, Rect>;

/// What is on screen now, by object.
Rects Shown() {
  // A snapshot: the rectangles go stale once the driver steps or clicks, so take a new one after
  // either. The map is ordered by address, so iterating it says nothing about the order on screen.
  Rects shown;
  for (const auto& [object, rect] : ui::VisibleObjects()) shown[object] = rect;
  return shown;
}

// An empty result means that the object is not on screen, which the tests use to pass over hidden
// buttons.
std::optional<Rect> RectOf(const Rects& shown, const SceneObject* object) {
  const auto found = shown.find(object);
  if (found == shown.end()) return std::nullopt;
  return found->second;
}

// Edges that coincide count as inside when the margin is 0. Rectangles are measured from their
// lower left corner, with y growing upwards.
bool Inside(const Rect& inner, const Rect& outer, float margin = 0) {
  return inner.x >= outer.x + margin && inner.y >= outer.y + margin &&
         inner.x + inner.width <= outer.x + outer.width - margin &&
         inner.y + inner.height <= outer.y + outer.height - margin;
}

/// How far apart two rectangles stand; negative when they overlap.
float Gap(const Rect& a, const Rect& b) {
  // On each axis one of the two differences is the free space and the other is negative. With a
  // from 0 to 10 and b from 15 to 25, across is max(5, -25) = 5. Touching edges give 0, and a
  // diagonal pair gives the larger of its two axis gaps, not the straight distance.
  const float across = std::max(b.x - (a.x + a.width), a.x - (b.x + b.width));
  const float up = std::max(b.y - (a.y + a.height), a.y - (b.y + b.height));
  return std::max(across, up);
}

// Takes the outer rectangle first, the reverse of Inside, and prints both as x, y, width, height
// on failure.
testing::AssertionResult Contains(const Rect& outer, const Rect& inner) {
  if (Inside(inner, outer)) return testing::AssertionSuccess();
  return testing::AssertionFailure()
         << "[" << inner.x << ", " << inner.y << ", " << inner.width << ", " << inner.height
         << "] is not inside [" << outer.x << ", " << outer.y << ", " << outer.width << ", "
         << outer.height << "]";
}

// Dereferences at once, so call it only after the driver has reached the main menu.
UIMainMenu& Menu() { return *GUIManager::instance()->GetGUI<UIMainMenu>(GUI_UIMainMenuHandler); }

/// A card's buttons, by name, from the card's top left corner.
using Placement = std::map<std::string, Rect>;

// Scrolls through each tab and takes the first whole card with a given set of buttons as the
// reference; later cards with the same set must match it. The references are shared by the tabs
// but start afresh for each shape.
TEST(ScreenShapes, SongCardsLayOutTheirButtonsInsideAndApartAlikeInEveryTab) {
  for (const Shape& shape : kShapes) {
    SCOPED_TRACE(testing::Message() << shape);
    Driver driver(On(shape));
    driver.Wait("UIMainMenu", 30);
    driver.Step(1);
    // One placement for each set of offers, wherever the card stands.
    std::map<std::set<std::string>, Placement> placements;
    for (const std::string tab : {"ALL", "HOT", "CHILL", "MASHUP", "newSTORY"}) {
      SCOPED_TRACE(tab);
      ui::RecyclingList& list = *Menu().m_list;
      list.SetOffset({0, 0});
      driver.Step(0.2);
      driver.Click(tab);
      driver.Step(0.5);
      int cards = 0;
      // The list's height in layout units, while the rectangles from Shown are in screen pixels.
      const float page = ui::RectTransform::Of(list.Object()).Size().y;
      // Steps of a third of a page let a card cut off at one stop stand whole at another, provided
      // it is no taller than two thirds of the page. With a page of 900 and a maximum offset of
      // 700, the stops are 0, 300, 600 and 700.
      for (float offset = 0;; offset += page / 3) {
        list.SetOffset({0, std::min(offset, list.MaxOffset().y)});
        driver.Step(0.1);
        const Rects shown = Shown();
        const Rect view = *RectOf(shown, &list.Object());
        for (const auto& [object, card] : shown) {
          const auto* detail = object->Get<TR_ItemDetail>();
          if (!detail) continue;
          // Only a card that the list shows whole.
          const float scale = view.height / page;
          // Brings the card's layout size to pixels. If the page is 1600 units and the view 800
          // pixels, the scale is 0.5 and a card of 300 units should show as 150 pixels; a smaller
          // rectangle means that it is clipped.
          const Vec2 size = ui::RectTransform::Of(detail->Object()).Size() * scale;
          if (std::abs(card.height - size.y) > 0.5f || std::abs(card.width - size.x) > 0.5f)
            continue;
          // Counts sightings, not distinct cards, since the overlapping stops meet the same card
          // more than once.
          ++cards;
          SCOPED_TRACE(detail->txtTitle->GetText());
          Placement placement;
          std::vector<std::pair<std::string, Rect>> shownButtons;
          std::set<std::string> offers;
          for (const Ref<ui::Button>& button :
               {detail->BtnPlay, detail->BtnBuySong, detail->BtnPlayAds}) {
            const std::optional<Rect> rect = RectOf(shown, &button->Object());
            if (!rect) continue;
            EXPECT_TRUE(Contains(card, *rect)) << button->Object().Name();
            // Compares with the buttons already accepted, so each pair is checked once. On a card
            // 200 pixels tall the gap must be at least 10.
            for (const auto& [other, otherRect] : shownButtons)
              EXPECT_GE(Gap(*rect, otherRect), card.height / 20) << other << " touches it";
            shownButtons.emplace_back(button->Object().Name(), *rect);
            offers.insert(button->Object().Name());
            // Kept relative to the card, so that cards at different scroll positions can be
            // compared.
            placement[button->Object().Name()] = {rect->x - card.x, rect->y - card.y, rect->width,
                                                  rect->height};
          }
          EXPECT_FALSE(offers.empty());
          // emplace leaves an existing entry alone, so the first card with these offers stays the
          // reference and later ones are measured against it.
          const auto [first, isNew] = placements.emplace(offers, placement);
          if (isNew) continue;
          for (const auto& [name, rect] : placement) {
            // The name is sure to be found, because both placements were filed under the same set
            // of button names.
            const Rect& expected = first->second.at(name);
            EXPECT_NEAR(rect.x, expected.x, 0.5f) << name;
            EXPECT_NEAR(rect.y, expected.y, 0.5f) << name;
            EXPECT_NEAR(rect.height, expected.height, 0.5f) << name;
          }
        }
        // Tested after the cards are examined, so the clamped last stop is covered and a list too
        // short to scroll still gets one pass.
        if (offset >= list.MaxOffset().y) break;
      }
      // Without this a tab that shows no whole card would pass unnoticed.
      EXPECT_GT(cards, 0);
    }
    // Every kind of offer: play, coins, an ad, and either.
    EXPECT_EQ(placements.size(), 4u);
  }
}

TEST(ScreenShapes, SkinTilesKeepTheirButtonsUnderTheirPictureAndMarkThePreviewedOne) {
  for (const Shape& shape : kShapes) {
    SCOPED_TRACE(testing::Message() << shape);
    Driver driver(On(shape));
    driver.Wait("UIMainMenu", 30);
    driver.Step(1);
    driver.Click("EditorBinding_Skin");
    driver.Wait("UISkin", 5);
    // Summed over the three tabs and compared with the skin table below. Nothing is scrolled, so
    // the sum matches only if every tile is visible as its tab opens.
    int tiles = 0;
    for (const std::string tab : {"Hero", "Buddy", "Arrows"}) {
      SCOPED_TRACE(tab);
      driver.Click(tab);
      driver.Step(0.5);
      const Rects shown = Shown();
      std::vector<const TR_SkinItem*> items;
      for (const auto& [object, tile] : shown) {
        const auto* item = object->Get<TR_SkinItem>();
        if (!item) continue;
        items.push_back(item);
        ++tiles;
        SCOPED_TRACE(item->SkinID());
        // The map's keys point to const objects; the cast serves only this lookup by path.
        const std::optional<Rect> shownPicture = RectOf(
            shown, const_cast<SceneObject*>(object)->Find("Panel/editorBinding_PreviewSkin"));
        ASSERT_TRUE(shownPicture.has_value());
        const Rect picture = *shownPicture;
        EXPECT_TRUE(Contains(tile, picture));
        for (const Ref<ui::Button>& button : {item->m_btnBuy, item->m_btnAds, item->m_btnUse}) {
          const std::optional<Rect> rect = RectOf(shown, &button->Object());
          if (!rect) continue;
          EXPECT_TRUE(Contains(tile, *rect)) << button->Object().Name();
          // Strictly greater, so a button that merely touches the picture fails too.
          EXPECT_GT(Gap(*rect, picture), 0) << button->Object().Name();
        }
        // The equipped skin is the one on the preview as the shop opens.
        EXPECT_EQ(item->m_previewMark->IsActive(), item->m_btnsToggle->IsOn());
      }
      // The click that follows asks for index 1, which needs a second tile.
      ASSERT_GE(items.size(), 2u);
      // Previewing another skin moves the mark to it.
      driver.Click("editorBinding_PreviewSkin", 1);
      driver.Step(0.2);
      int marked = 0;
      // Each active mark adds 1. The tiles were collected before the click, so this relies on them
      // outliving it.
      for (const TR_SkinItem* item : items) marked += item->m_previewMark->IsActive();
      EXPECT_EQ(marked, 1);
    }
    EXPECT_EQ(tiles, std::ssize(*ConfigManager::Require<SkinDataCollection>().records));
    // Closing the shop puts the worn skins back on the preview, and the marks with them.
    driver.Click("EditorBinding_Close");
    driver.Wait("UIMainMenu", 5);
    driver.Step(0.5);
    driver.Click("EditorBinding_Skin");
    driver.Wait("UISkin", 5);
    driver.Step(0.5);
    // Looks only at the tab that the reopened shop starts on.
    for (const auto& [object, tile] : Shown()) {
      if (const auto* item = object->Get<TR_SkinItem>()) {
        EXPECT_EQ(item->m_previewMark->IsActive(), item->m_btnsToggle->IsOn()) << item->SkinID();
      }
    }
  }
}

TEST(ScreenShapes, TheHudHeaderIsSolidAndItsSkinPanelCentresItsTilesClearOfTheEdge) {
  for (const Shape& shape : kShapes) {
    SCOPED_TRACE(testing::Message() << shape);
    Driver driver(On(shape));
    driver.Wait("UIMainMenu", 30);
    driver.Step(1);
    driver.Click("EditorBinding_PlayBtn");
    driver.Wait("UIGameplay", 30);
    driver.Step(0.5);
    UIGameplay& hud = *GUIManager::instance()->GetGUI<UIGameplay>(GUI_UIGameplayHandler);
    Rects shown = Shown();
    const SceneObject* band = nullptr;
    for (const auto& [object, rect] : shown)
      if (object->Name() == "HeaderBand") band = object;
    // Stops here when there is no band, as the next lines dereference it.
    ASSERT_NE(band, nullptr);
    EXPECT_EQ(band->Get<ui::Graphic>()->color.a, 1.0f);
    const Rect bandRect = shown.at(band);
    // Up to the screen's top, under a notch too.
    EXPECT_GE(bandRect.y + bandRect.height, shape.size.y);
    // shown.at throws for an object that is not on screen, so a hidden header element fails the
    // test as well.
    for (const SceneObject* header :
         {&hud.scoreTxt->Object(), &hud.enemyScoreTxt->Object(), &hud.songTimeTxt->Object(),
          &hud.battleProcess->Object(), &hud.pauseBtn->Object()}) {
      EXPECT_TRUE(Contains(bandRect, shown.at(header))) << header->Name();
    }

    driver.Click("EditorBinding_OpenBuySkinPanel");
    driver.Step(0.3);
    // The panel has just opened, so the earlier snapshot lacks its tiles and close button.
    shown = Shown();
    const Rect screen{0, 0, static_cast<float>(shape.size.x), static_cast<float>(shape.size.y)};
    const Ref<SceneObject> content = hud.m_skinController->m_contentTrf;
    const Rect strip = shown.at(content->Parent());
    // Start values beyond any screen position, so that the first tile replaces both.
    float left = 1e9f, right = -1e9f;
    for (const SceneObject* tile : content->Children()) {
      const Rect rect = shown.at(tile);
      left = std::min(left, rect.x);
      right = std::max(right, rect.x + rect.width);
    }
    // The free space on both sides must agree within a pixel. In a strip from 40 to 500, tiles
    // reaching from 60 to 480 leave 20 on each side.
    EXPECT_NEAR(left - strip.x, strip.x + strip.width - right, 1.0f);
    int closes = 0;
    for (const auto& [object, close] : shown) {
      if (object->Name() != "EditorBinding_CloseBuySkinPanel") continue;
      ++closes;
      // The margin is 2% of the screen's width, such as 21.6 pixels at 1080.
      EXPECT_TRUE(Inside(close, screen, shape.size.x * 0.02f));
    }
    EXPECT_EQ(closes, 1);
  }
}

/// Where a label's text reaches, which may be past its rectangle.
Rect TextRect(const ui::Text& text, const Rect& rect) {
  // Turns the preferred width from layout units into pixels. For a label 100 pixels wide at x =
  // 50, a preferred width of 300 at scale 0.5 gives 150 pixels, spread evenly about the centre, so
  // the result starts at x = 25.
  const float scale = rect.height / ui::RectTransform::Of(text.Object()).Size().y;
  const float width = std::max(rect.width, text.PreferredWidth() * scale);
  return {rect.x + rect.width / 2 - width / 2, rect.y, width, rect.height};
}

TEST(ScreenShapes, TheRivalSearchStaysClearOfTheLogoAndShowsFacesOnlyInTheirFrame) {
  for (const Shape& shape : kShapes) {
    SCOPED_TRACE(testing::Message() << shape);
    Driver driver(On(shape));
    driver.Wait("UIMainMenu", 30);
    driver.Step(1);
    driver.Click("EditorBinding_OpenPvP");
    driver.Wait("UIPvP", 5);
    driver.Step(1);
    driver.Click("EditorBinding_OnPlayGame");
    driver.Wait("UILoading", 5);
    driver.Step(0.2);
    const auto& loading = *GUIManager::instance()->GetGUI<UILoading>(GUI_UILoadingHandler);
    SceneObject& search = loading.m_pvpLoading->Object();
    Rects shown = Shown();
    const Rect panel = shown.at(search.Find("Panel"));
    int logos = 0;
    for (const auto& [object, rect] : shown) {
      if (object->Name() != "Logo") continue;
      ++logos;
      EXPECT_GT(Gap(panel, TextRect(*object->Get<ui::Text>(), rect)), 0);
    }
    EXPECT_EQ(logos, 1);

    // Outside the round frame, the square window shows only the panel while the faces slide past.
    const Rect window = shown.at(search.Find("Panel/Rival/Reel"));
    const Pixel face = Pixel::From(kit::kPanel);
    // The picture's rows count down from the top while rectangles count up from the bottom, hence
    // the flip. On a screen 960 tall, a window from 400 to 500 has its centre at row 510.
    const Vec2 centre{window.x + window.width / 2, shape.size.y - (window.y + window.height / 2)};
    // The circle that fits the window, widened by 3 pixels so that the frame's rim is not counted.
    const float outside = window.width / 2 + 3;
    int differing = 0;
    // Eight pictures 0.15 s apart cover about a second of the faces' movement.
    for (int shot = 0; shot < 8; ++shot) {
      const Bitmap picture = driver.Screenshot();
      for (int y = static_cast<int>(centre.y - window.height / 2);
           y < static_cast<int>(centre.y + window.height / 2); ++y) {
        for (int x = static_cast<int>(window.x); x < static_cast<int>(window.x + window.width);
             ++x) {
          if (glm::length(Vec2(x, y) - centre) < outside) continue;
          const Pixel pixel = picture.At(x, y);
          // Adds 1 when the three channel differences sum to more than 12: 5, 4 and 3 still pass,
          // while 5, 4 and 4 count.
          differing +=
              std::abs(pixel.r - face.r) + std::abs(pixel.g - face.g) + std::abs(pixel.b - face.b) >
              12;
        }
      }
      driver.Step(0.15);
    }
    EXPECT_EQ(differing, 0);
  }
}

/// The song's name, under the results' title, stands clear of the character's picture.
void ExpectNameClearOf(std::string_view picture) {
  // A failed ASSERT in here leaves only this helper, and the calling test goes on.
  const Rects shown = Shown();
  const auto& results = *GUIManager::instance()->GetGUI<UIEndGame>(GUI_UIEndGameHandler);
  const std::optional<Rect> name = RectOf(shown, &results.m_songNameText->Object());
  ASSERT_TRUE(name.has_value());
  int pictures = 0;
  for (const auto& [object, rect] : shown) {
    if (object->Name() != picture) continue;
    ++pictures;
    EXPECT_GT(Gap(*name, rect), 0);
  }
  EXPECT_GE(pictures, 1);
}

TEST(Results, TheSongsNameStandsClearOfTheCharacterFromTheFirstFrame) {
  {
    SCOPED_TRACE("a win");
    Song song({Tap(LaneKey::Left, 0.5)});
    // The check follows with no Step between, so the layout must already be right when the results
    // first count as shown.
    ASSERT_TRUE(song.StepUntil([] { return Song::IsShown(GUI_UIEndGameHandler); }));
    ExpectNameClearOf("Portrait");
  }
  {
    SCOPED_TRACE("a loss, and no revive");
    std::vector<ChartNote> missed;
    // Eight notes, from 0.2 s to 1.6 s.
    for (int i = 0; i < 8; ++i) missed.push_back(Tap(LaneKey::Left, 0.2 + i * 0.2));
    Song song(missed);
    ASSERT_TRUE(song.StepUntil([] { return Song::IsShown(GUI_UIEndGameHandler); }));
    song.Step(5);
    song.Click("EditorBinding_NoThanksRevive");
    ExpectNameClearOf("icon_worried");
  }
}

}  // namespace
}  // namespace lumo
