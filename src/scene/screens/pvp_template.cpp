/*
 * Builds the battle lobby and the clip that opens it. BuildPvP adds the UIPvP component, lays out
 * the page, and stores in the component references to the parts it works with: the clip player,
 * the avatar, the name text and the rename popup's pieces. PvPOpeningClip is made apart from the
 * page and reaches the two fighter cards by their names alone, so the names in both places must
 * agree.
 */
#include "engine/animation/animation_clip.h"
#include "engine/animation/clip_player.h"
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "scene/kit/kit.h"
#include "scene/screens/menu_templates.h"
#include "scene/screens/screen_order.h"
#include "screens/tr_custom_input_validator.h"
#include "screens/ui_pvp.h"

namespace lumo {
namespace {

constexpr float kAvatar = 150;
constexpr float kCardWidth = 210;

// A fighter's card: the face on a round tile, and the name beneath.
ui::Node Fighter(ui::Node parent, std::string_view name, Color tile) {
  // The card's child name is the path that the opening clip's track uses, so "Player" and "Rival"
  // can't be changed here without changing the clip too.
  const ui::Node card = parent.Child(std::string(name)).Size(kCardWidth, kAvatar + 90);
  kit::Glow(card, kAvatar + 70, tile.WithAlpha(0.5f)).At(0, 40);
  // The ink disc is 162 across under a tile of 150, which leaves a rim 6 wide. Each radius is half
  // its size, so both shapes come out round.
  kit::Rounded(card, kit::kInk, kAvatar / 2 + 6).Size(kAvatar + 12).At(0, 40);
  kit::Rounded(card, tile, kAvatar / 2).Size(kAvatar).At(0, 40);
  return card;
}

void RenamePopup(ui::Node page, UIPvP& screen) {
  const ui::Node panel = kit::Modal(page, "Your name");
  // The modal's parent object is kept, not the panel itself, so that hiding the popup also hides
  // whatever kit::Modal puts around the panel.
  screen.m_renamePopup = panel.Object().Parent();
  screen.m_renamePopup->Add<kit::PopIn>();
  const ui::Node row = panel.Child("Field").Size(kit::kModalInnerWidth, 56);
  auto field = kit::TextField(row, "Type a name");
  field->maxLength = 14;
  field->validator = TR_CustomInputValidator::Validate;
  field->sig_onValueChanged.Connect(&screen, &UIPvP::EditorBinding_OnInputValueChanged);
  screen.m_renameInputField = *field;
  kit::IconButton(row, "close", BIND(screen, EditorBInding_OnClearInputField))
      .Anchor(ui::kRight)
      .At(-4, 0)
      .Scale(0.8f);
  const ui::Node buttons = kit::Row(panel, 20);
  kit::Button(buttons, "Cancel", kit::Secondary, BIND(screen, EditorBinding_OnCancel),
              kit::kMediumButton);
  screen.m_renameButton = *kit::Button(buttons, "Rename", kit::Primary,
                                       BIND(screen, EditorBinding_OnRename), kit::kMediumButton);
  // The popup starts hidden, and is switched off once its parts are built and stored.
  screen.m_renamePopup->SetActive(false);
}

}  // namespace

ClipPtr PvPOpeningClip() {
  constexpr float kLength = 0.6f;
  // Each track brings an offset from its start value to 0 over the whole clip: "Player" goes from
  // -420 to 0 and "Rival" from 420 to 0. OutBack overshoots slightly before it settles.
  const auto slide = [](std::string path, float from) {
    return AnimationClip::Track{std::move(path), Property::OffsetX,
                                Curve{{0, from}, {kLength, 0, Ease::OutBack}}};
  };
  return MakeClip({.length = kLength, .tracks = {slide("Player", -420), slide("Rival", 420)}});
}

void BuildPvP(SceneObject& root) {
  auto& screen = root.Add<UIPvP>();
  const ui::Node page = kit::Screen(root, screen_order::kPvP);
  kit::Backdrop(page);
  kit::Sunburst(page).At(0, 60);
  kit::LanternString(page).Anchor(ui::kTop).At(0, -70);
  kit::IconButton(page, "back", BIND(screen, EditorBinding_OnReturnToHome))
      .Anchor(ui::kTopLeft)
      .At(kit::kMargin, -kit::kMargin);
  kit::Label(page, "BATTLE", kit::kBanner.Sized(64)).Width(360).Anchor(ui::kTop).At(0, -130);
  kit::Label(page, "Sing against a rival of the night", kit::kQuiet)
      .Width(440)
      .Anchor(ui::kTop)
      .At(0, -196);

  const ui::Node stage = page.Child("Fighters").Size(540, kAvatar + 90).At(0, 40);
  // The fighters slide in from both sides as the lobby opens.
  screen.animController = stage.Add<ClipPlayer>();
  const ui::Node player = Fighter(stage, "Player", kit::kTeal).At(-130, 0);
  screen.m_playerAvatar = *kit::Picture(player, "characters/bf/icon").Size(kAvatar - 24).At(0, 40);
  // With kAvatar at 150 the row's middle is at -77, so its top edge is at -55, which is 20 below
  // the tile's lower edge at -35.
  const ui::Node nameRow = player.Child("Name").Size(kCardWidth, 44).At(0, -(kAvatar / 2) - 2);
  screen.m_playerNameText =
      kit::Label(nameRow, "You", kit::kBody).Width(kCardWidth - 52).At(-22, 0);
  kit::IconButton(nameRow, "pencil", BIND(screen, EditorBinding_OnShowRenamePopup))
      .Anchor(ui::kRight)
      .At(0, 0)
      .Scale(0.8f);

  const ui::Node rival = Fighter(stage, "Rival", kit::kRose).At(130, 0);
  // The rival is unknown at this point, so the card gets question marks for face and name, and the
  // screen keeps no reference to them.
  kit::Label(rival, "?", kit::kBanner.Sized(88).Colored(kit::kCream)).Width(kAvatar).At(0, 40);
  kit::Label(rival, "???", kit::kBody.Colored(kit::kMuted))
      .Width(kCardWidth)
      .At(0, -(kAvatar / 2) - 2);
  kit::Label(stage, "VS", kit::kBanner.Sized(60).Colored(kit::kRose)).Width(100).At(0, 40);

  kit::Button(page, "Find rival", kit::Rose, BIND(screen, EditorBinding_OnPlayGame))
      .Anchor(ui::kBottom)
      .At(0, 120);
  RenamePopup(page, screen);
}

}  // namespace lumo
