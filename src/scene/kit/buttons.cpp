/*
 * Builds the kit's buttons in two layers: an outer node that takes the press, and a child named
 * "Look" that holds everything drawn. Pressable makes both, and the other functions draw into the
 * look, so the press feedback can move the picture while the target stays put.
 */
#include "scene/kit/buttons.h"

#include "engine/ui/layout_group.h"
#include "scene/kit/elements.h"
#include "screens/widgets/button_responsive.h"

namespace lumo::kit {
namespace {

constexpr float kLipDrop = 6;
constexpr float kLabelMargin = 10;

// As shares of a button's height.
constexpr float kCorner = 0.34f;
// For a button 100 high, the gloss is 26 high with a corner of 13, inset by 20 at each side, and
// the type is 45.
constexpr float kGlossHeight = 0.26f;
constexpr float kGlossInset = 0.2f;
constexpr float kTypeSize = 0.45f;
constexpr float kIconSize = 0.56f;

}  // namespace

// A binding without an action still gives a button with press feedback, but nothing is connected
// to its click.
ui::Widget<ui::Button> Pressable(ui::Node parent, const ui::Binding& binding) {
  auto button = parent.Child(binding.name.empty() ? "Button" : binding.name).With<ui::Button>();
  if (binding.action) button->sig_onClick.Connect(binding.owner, binding.action);
  auto& feedback = button.Add<ButtonResponsive>();
  feedback.isUsingChildImage = true;
  feedback.childTransform = button.Child("Look").Stretch();
  return button;
}

// Finds the child by name, so it works only on buttons that came from Pressable.
ui::Node LookOf(ui::Node button) { return button.Find("Look"); }

ui::Widget<ui::Button> Button(ui::Node parent, std::string_view label, const ButtonStyle& style,
                              const ui::Binding& binding, Vec2 size) {
  auto button = Pressable(parent, binding).Size(size.x, size.y);
  auto look = LookOf(button);
  // As large as the face but shifted by kLipDrop, so that only its lower edge shows.
  Rounded(look, style.lip, size.y * kCorner).Named("Lip").Stretch(0, kLipDrop, 0, -kLipDrop);
  Rounded(look, style.face, size.y * kCorner).Named("Face").Stretch();
  Rounded(look, kWhite.WithAlpha(style.ink == kInk ? 0.28f : 0.12f), size.y * kGlossHeight / 2)
      .Named("Gloss")
      .Anchor(ui::kTop)
      .At(0, -5)
      .Height(size.y * kGlossHeight)
      .StretchAcross(size.y * kGlossInset);
  Label(look, label, kBody.Sized(std::round(size.y * kTypeSize)).Colored(style.ink))
      .Stretch(kLabelMargin, 0, kLabelMargin, 0);
  return button;
}

// Needs a button that has a label, even an empty one, since the icon takes its colour from there;
// a coin keeps its own colours.
ui::Widget<ui::Image> AddIcon(ui::Node button, std::string_view icon) {
  auto label = LabelOf(button);
  const Vec2 size = button->Size();
  const float side = size.y * kIconSize;
  auto image = Icon(LookOf(button), icon, side, icon == "coin" ? kWhite : label->color);
  // Without text the icon stays centred.
  if (label->GetText().empty()) return image;
  // At 300 by 60 the inset is 27 and the icon 33.6, so the label keeps 62.6 on the left and 43.8
  // on the right. At 240 by 60 the button isn't wide enough, and the right margin is 10.
  const float inset = std::max(kLabelMargin, size.x * 0.09f);
  // A wide button keeps its label near the middle.
  label.Stretch(inset + side + 2, 0, size.x > 4 * size.y ? inset + side / 2 : kLabelMargin, 0);
  return image.Anchor(ui::kLeft).At(inset, 0);
}

ui::Widget<ui::Button> IconButton(ui::Node parent, std::string_view icon,
                                  const ui::Binding& binding, Color tile) {
  // The target is larger than the tile, for the sake of thumbs.
  auto button = Pressable(parent, binding).Size(58);
  // Leaves a tile of 46 by 44 inside the 58 square.
  Rounded(LookOf(button), tile, 14).Named("Face").Stretch(6, 7, 6, 7);
  Icon(LookOf(button), icon, 32, kCream);
  return button;
}

ui::Widget<ui::Button> TextButton(ui::Node parent, std::string_view label,
                                  const ui::Binding& binding) {
  auto button = Pressable(parent, binding).Size(260, 52);
  Label(LookOf(button), label, kQuiet).Stretch();
  return button;
}

ui::Widget<ui::Button> CloseButton(ui::Node panel, const ui::Binding& binding) {
  auto button = Button(panel, "", Rose, binding, {52, 48}).Anchor(ui::kTopRight).At(12, 14);
  AddIcon(button, "close");
  // Keeps the button in its corner when the panel lays out its children.
  button.Add<ui::IgnoreLayout>();
  return button;
}

}  // namespace lumo::kit
