/*
 * Makes the small pieces by layering simple calls: Pill goes through Rounded to Solid, and Glow
 * through Icon to Picture. Badges and tags then combine those with Label. The node names given at
 * the bottom layer are defaults, which later calls replace with Named where a piece needs to be
 * told apart.
 */
#include "scene/kit/elements.h"

#include "engine/ui/content_fitter.h"
#include "scene/kit/panels.h"

namespace lumo::kit {
namespace {

/// Up to this radius, corners come from the small sprite, which stays smooth when scaled down.
constexpr float kSmallRadius = 14;
// Far more than half the height of the pills built here, such as 21 for one 42 high, so their ends
// come out as half circles.
constexpr float kFullyRound = 1000;

}  // namespace

ui::Widget<ui::Text> Label(ui::Node parent, std::string_view text, const ui::TextStyle& style,
                           HAlign align) {
  // The line height follows the type: 26 gives 31.2. No width is set here, so a caller that wants
  // long text to shrink must add one.
  auto label = parent.Child("Label").With<ui::Text>().Height(style.size * 1.2f);
  label->SetStyle(style);
  label->SetText(text);
  label->horizontal = align;
  return label;
}

ui::Widget<ui::Text> Paragraph(ui::Node parent, std::string_view text, float width,
                               const ui::TextStyle& style) {
  auto paragraph = Label(parent, text, style).Width(width);
  paragraph->SetWrap(true);
  // Fits the height alone. The width must stay as given, since it decides where the lines break.
  paragraph.Add<ui::ContentFitter>(false, true);
  return paragraph;
}

ui::Widget<ui::Image> Picture(ui::Node parent, std::string_view sprite) {
  // Names the node after the last part of the path, so "ui/coin" becomes "coin". Without a slash,
  // rfind gives npos, and adding 1 wraps to 0, which keeps the whole name.
  auto image = parent.Child(std::string(sprite.substr(sprite.rfind('/') + 1))).With<ui::Image>();
  image->sprite = Sprites::Get(sprite);
  image->mode = ui::ImageMode::KeepAspect;
  // Reads the size from the sprite, so it must come after the sprite is set.
  image->SetNativeSize();
  return image;
}

ui::Widget<ui::Image> Icon(ui::Node parent, std::string_view name, float size, Color tint) {
  // The square replaces the native size, and KeepAspect from Picture stops a sprite that is not
  // square from being distorted.
  auto icon = Picture(parent, "ui/" + std::string(name)).Size(size);
  icon->color = tint;
  return icon;
}

ui::Widget<ui::Image> Glow(ui::Node parent, float size, Color tint) {
  return Icon(parent, "glow", size, tint);
}

ui::Widget<ui::Image> Solid(ui::Node parent, Color color) {
  auto image = parent.Child("Shape").With<ui::Image>();
  image->color = color;
  return image;
}

ui::Widget<ui::Image> Rounded(ui::Node parent, Color color, float radius) {
  auto image = Solid(parent, color);
  // A radius of 14 still takes the small sprite, and 20 the large one.
  image->sprite = Sprites::Get(radius <= kSmallRadius ? "ui/round_small" : "ui/round");
  image->cornerRadius = radius;
  return image;
}

ui::Widget<ui::Image> Pill(ui::Node parent, Color color) {
  return Rounded(parent, color, kFullyRound);
}

ui::Node Tag(ui::Node parent, std::string_view text, Color color) {
  auto tag = Rounded(parent, color, 12).Named("Tag");
  auto label = Label(tag, text, kBody.Sized(15).Colored(color == kAlert ? kCream : kInk));
  // The label's insets take 16 of the 26 added, which leaves 10 to spare so that the word is not
  // shrunk. A word 40 wide gives a tag of 66 and a label of 50.
  tag.Size(label->PreferredWidth() + 26, 24);
  label.Stretch(8, 0, 8, 0);
  return tag;
}

ui::Node NoticeDot(ui::Node parent) {
  return Icon(parent, "notice_dot", 24).Named("NoticeDot").Anchor(ui::kTopRight).At(6, 10);
}

ui::Node CoinBadge(ui::Node parent) {
  auto badge = Pill(parent, kInk.WithAlpha(0.8f)).Named("CoinBadge").Size(150, 42);
  Icon(badge, "coin", 34).Anchor(ui::kLeft).At(6, 0);
  // 48 is the coin's offset of 6, its width of 34 and a gap of 8.
  Label(badge, "0", kBody, HAlign::Left).Named("Coins").Stretch(48, 0, 12, 0);
  return badge;
}

ui::Node CoinAmount(ui::Node parent, const ui::TextStyle& style) {
  auto row = Row(parent, style.size * 0.2f).Named("CoinAmount");
  Icon(row, "coin", style.size * 1.1f);
  // The text fits its own width, so the row around it can follow when the amount gains digits.
  Label(row, "0", style).Named("Amount").Add<ui::ContentFitter>(true, false);
  return row;
}

ui::Widget<ui::Text> LabelOf(ui::Node node) {
  // Dereferences what it finds at once, so the node must hold a text.
  return ui::Widget<ui::Text>(*Ref<ui::Text>(node.Object().GetInChildren<ui::Text>()));
}

}  // namespace lumo::kit
