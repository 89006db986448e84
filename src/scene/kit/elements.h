// The kit's smallest pieces: texts, pictures, shapes and badges.
#pragma once

#include "engine/ui/image.h"
#include "engine/ui/node.h"
#include "scene/kit/theme.h"

namespace lumo::kit {

/// One line, centred. Give it a width, and a long text shrinks to stay within it.
ui::Widget<ui::Text> Label(ui::Node parent, std::string_view text,
                           const ui::TextStyle& style = kBody, HAlign align = HAlign::Center);
/// Wraps at `width`, and is as high as its lines.
ui::Widget<ui::Text> Paragraph(ui::Node parent, std::string_view text, float width,
                               const ui::TextStyle& style = kBody);

/// A sprite by its full name, at its design size and kept in proportion.
ui::Widget<ui::Image> Picture(ui::Node parent, std::string_view sprite);
/// A sprite of assets/art/ui in a square. All are white, to be tinted, but coin and the two stars.
ui::Widget<ui::Image> Icon(ui::Node parent, std::string_view name, float size, Color tint = kWhite);
/// A soft round light.
ui::Widget<ui::Image> Glow(ui::Node parent, float size, Color tint = kGold);

/// These three have no size until they are given one.
ui::Widget<ui::Image> Solid(ui::Node parent, Color color);
ui::Widget<ui::Image> Rounded(ui::Node parent, Color color, float radius);
ui::Widget<ui::Image> Pill(ui::Node parent, Color color = kInk);

/// A word on a small pill that fits it, such as "HOT".
ui::Node Tag(ui::Node parent, std::string_view text, Color color = kAlert);
/// The red dot on the top right corner of `parent`.
ui::Node NoticeDot(ui::Node parent);
/// A coin and an amount on a dark pill. LabelOf gives the amount.
ui::Node CoinBadge(ui::Node parent);
/// A coin and an amount side by side, centred as a pair. LabelOf gives the amount.
ui::Node CoinAmount(ui::Node parent, const ui::TextStyle& style = kHeading.Colored(kGold));

/// The first text in a button or a badge.
ui::Widget<ui::Text> LabelOf(ui::Node node);

}  // namespace lumo::kit
