// The kit's buttons. Each takes its binding's name, and shrinks under the finger.
#pragma once

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/node.h"
#include "scene/kit/theme.h"

namespace lumo::kit {

struct ButtonStyle {
  Color face, lip;
  Color ink = kInk;
};

inline constexpr ButtonStyle Primary{kLime, Color::Hex(0x6fa51c)};
inline constexpr ButtonStyle Secondary{kSky, Color::Hex(0x2385b8)};
inline constexpr ButtonStyle Gold{kGold, Color::Hex(0xb9770e)};
inline constexpr ButtonStyle Rose{kRose, Color::Hex(0xb23a5c)};
inline constexpr ButtonStyle Plain{Color::Hex(0x5b50a3), Color::Hex(0x372e73), kCream};

inline constexpr Vec2 kLargeButton{360, 74};
inline constexpr Vec2 kMediumButton{186, 66};
inline constexpr Vec2 kSmallButton{120, 56};

/// A touch target with no look. What is added to LookOf(it) shrinks when it is pressed. An empty
/// binding, `{}`, leaves the button to be connected by code.
ui::Widget<ui::Button> Pressable(ui::Node parent, const ui::Binding& binding);
ui::Node LookOf(ui::Node button);

/// The chunky, glossy button. Its type and its corners follow the height given here.
ui::Widget<ui::Button> Button(ui::Node parent, std::string_view label, const ButtonStyle& style,
                              const ui::Binding& binding, Vec2 size = kLargeButton);
/// Puts an icon before such a button's label, or in its middle if the label is empty.
ui::Widget<ui::Image> AddIcon(ui::Node button, std::string_view icon);

/// A cream icon on a dark tile.
ui::Widget<ui::Button> IconButton(ui::Node parent, std::string_view icon,
                                  const ui::Binding& binding, Color tile = kInk.WithAlpha(0.8f));
/// Words alone, for the choice that should not draw the eye.
ui::Widget<ui::Button> TextButton(ui::Node parent, std::string_view label,
                                  const ui::Binding& binding);
/// The cross on a panel's top right corner.
ui::Widget<ui::Button> CloseButton(ui::Node panel, const ui::Binding& binding);

}  // namespace lumo::kit
