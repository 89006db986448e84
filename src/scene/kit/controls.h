// The kit's bars, switches and text fields.
#pragma once

#include "engine/ui/input_field.h"
#include "engine/ui/node.h"
#include "engine/ui/slider.h"
#include "scene/kit/theme.h"
#include "screens/widgets/tr_state_visual_toggle.h"

namespace lumo::kit {

/// A progress bar, which the player cannot move. Set its value, or its fill's amount, not both.
ui::Widget<ui::Slider> Bar(ui::Node parent, Color fill = kGold, Color track = kInk);
/// A bar with a knob to drag.
ui::Widget<ui::Slider> Slider(ui::Node parent, Color fill = kGold);

/// Buttons with two looks, off at first. The bound method is what changes the state.
ui::Widget<tr_StateVisualToggle> Switch(ui::Node parent, const ui::Binding& binding);
ui::Widget<tr_StateVisualToggle> TickBox(ui::Node parent, const ui::Binding& binding,
                                         std::string_view label);
/// A star that is unlit at first.
ui::Widget<tr_StateVisualToggle> Star(ui::Node parent, float size);

ui::Widget<ui::InputField> TextField(ui::Node parent, std::string_view placeholder);

}  // namespace lumo::kit
