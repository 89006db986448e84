/*
 * Builds the bars, switches and text field by adding a widget component to a node, nesting shapes
 * from elements.h under it, and pointing the component's fields at them. The two-look controls
 * share one path: both looks are built in the same place, then TwoLooks hands them to a toggle
 * that starts on the off look. Later children are drawn over earlier ones, so the order in which
 * parts are added matters.
 */
#include "scene/kit/controls.h"

#include "scene/kit/buttons.h"
#include "scene/kit/elements.h"
#include "scene/kit/panels.h"

namespace lumo::kit {
namespace {

// Hiding the on look here is what makes the off look the first one seen. Callers need not hide
// either.
ui::Widget<tr_StateVisualToggle> TwoLooks(ui::Node node, ui::Node off, ui::Node on) {
  auto toggle = node.With<tr_StateVisualToggle>();
  toggle->m_off = off.Named("Off");
  toggle->m_on = on.Named("On").Hidden();
  return toggle;
}

// In the 48 high switch, the 38 knob leaves 5 above and below, the same as its offset from the
// end. The word moves 19 the other way, to sit in the part the knob leaves free.
ui::Node SwitchLook(ui::Node parent, bool on) {
  auto track = Pill(parent, on ? kLime : kInk).Stretch();
  Pill(track, on ? kInk : kMuted).Size(38).Anchor(on ? ui::kRight : ui::kLeft).At(on ? -5 : 5, 0);
  Label(track, on ? "ON" : "OFF", kCaption.Colored(on ? kInk : kMuted)).At(on ? -19 : 19, 0);
  return track;
}

}  // namespace

ui::Widget<ui::Slider> Bar(ui::Node parent, Color fill, Color track) {
  auto bar = Rounded(parent, track, 14).Named("Bar").Size(408, 22).With<ui::Slider>();
  // The inset of 3 leaves a rim of track around the fill.
  bar->fill = Rounded(bar, fill, 14).Named("Fill").Stretch(3);
  bar->SetInteractable(false);
  // A bar is permanently not interactable, so the disabled tint is white to leave its colours
  // unchanged.
  bar->disabledTint = kWhite;
  return bar;
}

ui::Widget<ui::Slider> Slider(ui::Node parent, Color fill) {
  // The node is 48 high but its track is 22, so a finger has more to hit than the eye sees.
  auto slider = parent.Child("Slider").Size(360, 48).With<ui::Slider>();
  auto track = Rounded(slider, kInk, 14).Height(22).StretchAcross();
  slider->fill = Rounded(track, fill, 14).Named("Fill").Stretch(3);
  auto knob = Pill(slider, kInk).Named("Knob").Size(42);
  Pill(knob, kCream).Stretch(4);
  slider->handle = knob;
  return slider;
}

ui::Widget<tr_StateVisualToggle> Switch(ui::Node parent, const ui::Binding& binding) {
  auto button = Pressable(parent, binding).Size(104, 48);
  // Built in its own statement because C++ does not fix the order in which arguments are
  // evaluated. This keeps Off before On among the children.
  auto off = SwitchLook(LookOf(button), false);
  return TwoLooks(button, off, SwitchLook(LookOf(button), true));
}

ui::Widget<tr_StateVisualToggle> TickBox(ui::Node parent, const ui::Binding& binding,
                                         std::string_view label) {
  auto button = Pressable(parent, binding).Size(kLargeButton.x, 60);
  // Only the box shrinks when pressed, though the words can be pressed too.
  auto box = LookOf(button).Anchors(ui::kLeft, ui::kLeft).Size(48).At(30, 0);
  auto off = Rounded(box, kMuted, 14).Stretch();
  Rounded(off, kInk, 11).Stretch(3);
  auto on = Rounded(box, kLime, 14).Stretch();
  Icon(on, "tick", 36, kInk);
  // Starts 70 in, past the 48 wide box.
  Label(button, label, kBody, HAlign::Left).Stretch(70, 0, 0, 0);
  return TwoLooks(button, off, on);
}

ui::Widget<tr_StateVisualToggle> Star(ui::Node parent, float size) {
  auto star = parent.Child("Star").Size(size);
  auto off = Icon(star, "star_off", size);
  return TwoLooks(star, off, Icon(star, "star_on", size));
}

ui::Widget<ui::InputField> TextField(ui::Node parent, std::string_view placeholder) {
  constexpr float kInset = 22;
  auto field = Pill(parent).Named("TextField").Size(kModalInnerWidth, 56).With<ui::InputField>();
  // Starts 6 further in than the typed text, at 28 instead of 22, so the 3 wide caret at the start
  // of an empty field does not touch it.
  field->placeholder =
      Label(field, placeholder, kQuiet.Colored(kMuted.WithAlpha(0.6f)), HAlign::Left)
          .Named("Placeholder")
          .Stretch(kInset + 6, 0, kInset, 0);
  auto label = Label(field, "", kBody, HAlign::Left).Named("Text").Stretch(kInset, 0, kInset, 0);
  field->label = label;
  // A child of the text, so its position is measured from where the typing starts, not from the
  // field's edge.
  field->caret = Solid(label, kGold).Named("Caret").Anchor(ui::kLeft).Size(3, 28).Hidden();
  return field;
}

}  // namespace lumo::kit
