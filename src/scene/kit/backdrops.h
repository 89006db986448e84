// The lantern festival that the screens stand in front of.
#pragma once

#include "engine/ui/node.h"

namespace lumo::kit {

inline constexpr float kTitleHeaderHeight = 300;

/// Deep violet over the whole screen, behind the content of the screen that `node` is on.
ui::Node Backdrop(ui::Node node);
/// The same with the title picture. Its lowest quarter is left clear, for a bar or a button.
ui::Node TitlePicture(ui::Node node);
/// The title picture as a band across the top of `parent`. Its lower edge meets a Backdrop.
ui::Node TitleHeader(ui::Node parent);
/// The sky at the top of a TitleHeader, on up from the top of `page` to the screen's edge, which
/// a notch or a status bar leaves outside the safe area.
ui::Node SkyAboveSafeArea(ui::Node page);

/// Faint, slowly turning rays.
ui::Node Sunburst(ui::Node parent, float size = 1240);
/// Hangs across the top of `parent`, and on past both sides.
ui::Node LanternString(ui::Node parent);
/// The firefly, waving; its pivot is between its feet.
ui::Node Firefly(ui::Node parent, float scale);
ui::Node Logo(ui::Node parent, float size);

}  // namespace lumo::kit
