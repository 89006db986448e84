/*
 * Builds the gameplay screen's widgets under one root and hands them to the UIGameplay component
 * there. That component is added first, because the helpers store references in it and bind
 * buttons to it. The top bar, the title words, the tutorial prompt and the skin panel then go on
 * one shared page. The skin panel has a controller of its own, which its buttons call, except that
 * its close button goes back to the screen.
 */
#include "engine/animation/clip_player.h"
#include "engine/ui/content_fitter.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/scroll_view.h"
#include "gameplay/tutorial_key_hints.h"
#include "gameplay/ui_gameplay.h"
#include "scene/kit/kit.h"
#include "scene/screens/screen_order.h"
#include "scene/screens/song_templates.h"
#include "scene/stage/lanes.h"
#include "screens/skins/tr_gameplay_skin_content_controller.h"
#include "screens/skins/tr_gameplay_skin_item.h"
#include "screens/widgets/tr_branching_activator.h"
#include "screens/widgets/tr_rect_size_limiter.h"
#include "screens/widgets/tr_state_visual_toggle.h"

namespace lumo {
namespace {

void BuildTopBar(ui::Node page, UIGameplay& screen) {
  const ui::Node bar = page.Child("TopBar").Anchor(ui::kTop);
  // A solid band: the falling notes pass under the scores and the bar, not behind them. It goes on
  // above the screen's top, under a notch.
  kit::Solid(bar, kit::kInk).Named("HeaderBand").Pivot(ui::kBottom).Size(4000, 600).At(0, -122);
  // The band's bottom pivot and this line's top pivot both lie at -122, so the line starts just
  // where the band ends. Move the two together.
  kit::Solid(bar, kit::kSlate).Named("HeaderEdge").Pivot(ui::kTop).Size(4000, 3).At(0, -122);
  screen.m_enemyNameText = kit::Label(bar, "", kit::kCaption).Width(130).At(-150, -22);
  screen.enemyScoreTxt =
      kit::Label(bar, "0", kit::kHeading).Width(130).At(-150, -48).Named("EnemyScore");
  screen.songTimeTxt = kit::Label(bar, "", kit::kHeading).At(-8, -40).Named("SongTime");
  screen.m_playerNameText = kit::Label(bar, "", kit::kCaption).Width(130).At(128, -22);
  screen.scoreTxt = kit::Label(bar, "0", kit::kHeading).Width(130).At(128, -48).Named("Score");
  // The battle bar below is built with the same teal and rose, so a change of colour here belongs
  // there too.
  screen.m_playerNameColor = kit::kTeal;
  screen.m_enemyNameColor = kit::kRose;
  screen.m_nameDefaultColor = kit::kMuted;

  kit::Pill(bar).Size(406, 28).At(0, -86);
  screen.battleProcess = kit::Bar(bar, kit::kRose, kit::kTeal).Size(396, 18).At(0, -86);
  screen.m_enemyIconHolder = bar.Child("EnemyIcon").At(-226, -88);
  screen.m_playerIconHolder = bar.Child("PlayerIcon").At(228, -88);
  screen.pauseBtn =
      kit::IconButton(bar, "pause", BIND(screen, EditorBinding_PauseGame), kit::kPanel)
          .At(232, -30)
          .Scale(0.9f);
  screen.m_autoplayPanel = kit::Tag(bar, "AUTOPLAY", kit::kSlate).At(0, -146);

  // The bar is the one object tied to a level mode, and that mode is BattleMode. The pause button
  // and the autoplay tag are its children, so they come and go with it.
  screen.m_levelModeBranches = page.Add<TR_BranchingActivator>();
  screen.m_levelModeBranches->m_config.pairs = {{static_cast<int>(LevelMode::BattleMode), {bar}}};
}

// Makes a word that starts hidden. The words of a group are given the same height, -120 for the
// count-in and -104 for the judgements, so two shown at once would overlap.
Ref<SceneObject> Title(ui::Node page, std::string_view word, Color color, float size, float y) {
  return kit::Label(page, word, kit::kBanner.Sized(size).Colored(color))
      .At(0, y)
      .With<kit::PopIn>()
      .Hidden();
}

void BuildTutorialPrompt(ui::Node page, UIGameplay& screen) {
  // The press area is 4000 units a side, so a tap far outside the card still starts the count-in.
  // The card and the key caps are its children and are hidden or shown with it.
  const ui::Node prompt =
      kit::Pressable(page, BIND(screen, EditorBinding_StartCountDownSong)).Size(4000);
  screen.tutorialTap = prompt;
  const ui::Node card = kit::Panel(prompt).Size(470, 176).At(0, -160);
  kit::Label(card, "Tap to start", kit::kTitle).At(0, 46);
  kit::Paragraph(card, "Press each bright arrow as it meets its ring, and hold the long ones.", 420,
                 kit::kQuiet.Sized(23))
      .At(0, -32);

  // Each cap stands under its receptor, wherever the screen's shape puts the receptors.
  auto& hints = prompt.Add<TutorialKeyHints>();
  // Index i joins a cap to lane i, so lane 0 gets D and lane 3 gets K. The literal has four
  // letters, so kLanes may have at most four entries unless letters are added.
  for (size_t i = 0; i < stage::kLanes.size(); ++i) {
    const ui::Node key = kit::Rounded(prompt, kit::kCream, 10).Size(44).Named("KeyCap");
    kit::Label(key, std::string(1, "DFJK"[i]), kit::kBody.Colored(kit::kInk));
    hints.keys[i] = key.Object();
  }
  hints.caption =
      kit::Label(prompt, "or the arrow keys", kit::kCaption).Named("KeysCaption").Object();
}

// One skin of the player's character: its face, a ring while it is chosen, a tick while worn.
Template SkinItem() {
  // The button binds to the item added to the same root, so each skin made from the template
  // answers for itself and the lambda need capture nothing.
  return {"GameplaySkinItem", [](ui::Node root) {
            root.Size(112, 124);
            auto& item = root.Add<TR_GameplaySkinItem>();
            auto button = kit::Pressable(root, BIND(item, EditorBinding_PreviewSkin)).Stretch();
            const ui::Node look = kit::LookOf(button);
            // Both plates fill the whole button, and the panel laid over them is inset by 5. What
            // shows of the active plate is therefore a border 5 units wide, gold or slate.
            const ui::Node chosen = kit::Rounded(look, kit::kGold, 20).Named("Chosen").Stretch();
            const ui::Node other = kit::Rounded(look, kit::kSlate, 20).Named("Other").Stretch();
            kit::Rounded(look, kit::kPanel, 16).Stretch(5);
            item.m_displayImg = look.Child("Picture").Size(92).With<ui::Image>();
            item.m_displayImg->mode = ui::ImageMode::KeepAspect;
            item.m_currentUsedIcon =
                kit::Icon(look, "tick", 32, kit::kLime).Anchor(ui::kTopRight).At(-6, -6);
            item.m_btnsToggle = root.Add<tr_StateVisualToggle>();
            item.m_btnsToggle->m_on = chosen;
            item.m_btnsToggle->m_off = other;
          }};
}

// Offered during the count-in: the player's character's skins, tried on the stage itself.
void BuildSkinPanel(ui::Node page, UIGameplay& screen) {
  // The controller sits on the holder and not on the shade, which starts hidden, so the controller
  // and the Skins button stay active while the shade is off.
  const ui::Node holder = page.Child("SkinPanel").Stretch();
  auto& panel = holder.Add<TR_GameplaySkinContentController>();
  screen.m_skinController = panel;
  screen.m_buySkinButton =
      kit::Button(holder, "Skins", kit::Secondary, BIND(panel, EditorBinding_OpenBuySkinPanel),
                  kit::kSmallButton)
          .Anchor(ui::kTopLeft)
          .At(kit::kMargin, -176);
  // The button pops in as the count-in begins and shrinks away on its last beat.
  screen.m_bfSkinAnimation = screen.m_buySkinButton->Object().Add<ClipPlayer>();
  // The screen settles its objects as it opens, which would stop the clip half way.
  screen.m_bfSkinAnimation->defaultClip = "BtnBuySkinAnimationShow";
  // Switching the button's object on is enough to start the show clip; the code that does so need
  // not name it.
  screen.m_bfSkinAnimation->playOnEnable = true;
  screen.m_bfSkinAnimation->AddClip(
      "BtnBuySkinAnimationShow",
      MakeClip({.length = 0.3f,
                .tracks = {{"", Property::Active, Curve{{0, 1}}},
                           {"", Property::Scale, Curve{{0, 0.2f}, {0.3f, 1, Ease::OutBack}}}}}));
  // Active holds 1 up to 0.24 s and reaches 0 at 0.25 s, so the button stays visible through the
  // shrink. The scale ends at 0.2, where the show clip begins.
  screen.m_bfSkinAnimation->AddClip(
      "BtnBuySkinAnimationHide",
      MakeClip({.length = 0.25f,
                .tracks = {{"", Property::Scale, Curve{{0, 1}, {0.25f, 0.2f, Ease::InBack}}},
                           {"", Property::Active, Curve{{0, 1}, {0.24f, 1}, {0.25f, 0}}}}}));
  panel.m_itemTemplate = SkinItem();

  const ui::Node shade = holder.Child("Panel").Stretch();
  panel.m_BuySkinPanel = shade;
  kit::Dim(shade);
  // As wide as a modal, so that the close button on its corner stays clear of the screen's edge.
  constexpr float kCardWidth = kit::kModalInnerWidth + 68;
  const ui::Node card = kit::Panel(shade).Size(kCardWidth, 330).Anchor(ui::kBottom).At(0, 40);
  kit::Label(card, "Try a skin", kit::kHeading).Anchor(ui::kTop).At(0, -34);
  kit::CloseButton(card, BIND(screen, EditorBinding_CloseBuySkinPanel));
  // The strip is 32 narrower than the card, which leaves 16 on each side. The minimum width given
  // to the content below must stay equal to it, or a short row would no longer be centred.
  const ui::Node strip = card.Child("Skins").Anchor(ui::kTop).Size(kCardWidth - 32, 132).At(0, -70);
  auto scroller = kit::Scroller(strip, ui::kHorizontal);
  const ui::Node content(scroller->content->Object());
  // The content takes its width from this row: three skins of 112 with gaps of 10 need 3 x 112 + 2
  // x 10 = 356. The fitter works across only, so the height is not driven by the skins.
  auto& row = content.Add<ui::LinearLayout>(ui::kHorizontal);
  row.spacing = 10;
  content.Add<ui::ContentFitter>(true, false);
  // A few skins stand in the middle of the strip; more than it holds scroll.
  content.Add<TR_RectSizeLimiter>().SetMinSize({kCardWidth - 32, 0});
  panel.m_contentTrf = content.Object();

  panel.m_hint =
      kit::Label(card, "You are wearing this one", kit::kQuiet).Anchor(ui::kBottom).At(0, 44);
  // With all three buttons showing, the row takes 3 x 150 + 2 x 10 = 470 units, which the card
  // must have room for.
  const ui::Node buttons = kit::Row(card, 10).Anchor(ui::kBottom).At(0, 26);
  const Vec2 size{150, 60};
  panel.m_btnBuy =
      kit::Button(buttons, "0", kit::Gold, BIND(panel, EditorBinding_GetSkinBuy), size);
  kit::AddIcon(panel.m_btnBuy->Object(), "coin");
  // The controller gets the label inside the button as well as the button, so that it can replace
  // the starting "0" with a price. The ad button's "0/0" is handed over in the same way.
  panel.m_coinToUnlockText = kit::LabelOf(panel.m_btnBuy->Object());
  panel.m_btnAds =
      kit::Button(buttons, "0/0", kit::Secondary, BIND(panel, EditorBinding_GetSkinWatchAds), size);
  kit::AddIcon(panel.m_btnAds->Object(), "video");
  panel.m_adsText = kit::LabelOf(panel.m_btnAds->Object());
  panel.m_btnUse =
      kit::Button(buttons, "Use", kit::Primary, BIND(panel, EditorBinding_UseSkin), size);
  // The dimming and the card are both children of the shade, so this one switch hides the whole
  // offer.
  shade.Hidden();
}

}  // namespace

void BuildHud(SceneObject& root) {
  auto& screen = root.Add<UIGameplay>();
  const ui::Node page = kit::Screen(root, screen_order::kGameplay);
  BuildTopBar(page, screen);

  // The words are stored in the order of the count-in, and a word's place in the list is all that
  // tells the screen which it is.
  screen.startTitleImages = {Title(page, "READY", kit::kSky, 84, -120),
                             Title(page, "SET", kit::kGold, 84, -120),
                             Title(page, "GO!", kit::kLime, 104, -120)};
  // The order runs from worst to best, MISS at 0 to SICK! at 3. Code that picks a word by index
  // depends on it.
  screen.comboTitleImages = {
      Title(page, "MISS", kit::kRose, 50, -104), Title(page, "BAD", kit::kMuted, 50, -104),
      Title(page, "GOOD", kit::kSky, 54, -104), Title(page, "SICK!", kit::kGold, 58, -104)};
  // The combo stands 48 units below the judgement words, so that both can be read at once.
  screen.comboTxt = kit::Label(page, "", kit::kOutlined).At(0, -152).Named("Combo");
  BuildTutorialPrompt(page, screen);
  BuildSkinPanel(page, screen);
}

}  // namespace lumo
