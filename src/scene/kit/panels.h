// What a screen is laid out on: its root, panels, modal boxes, rows, columns and scrolling areas.
#pragma once

#include "engine/ui/image.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/node.h"
#include "engine/ui/recycling_list.h"
#include "scene/kit/theme.h"

namespace lumo::kit {

/// The width of what stands in a modal box.
inline constexpr float kModalInnerWidth = 392;

/// Makes `root` a canvas, and returns the place for its content: 540 wide, in the middle of the
/// screen, and as high as the safe area. Higher orders are in front.
ui::Node Screen(ui::Node root, int sortingOrder);
/// A layer over the whole screen, behind the content of the screen that `node` is on. Touches stop
/// at it.
ui::Node Underlay(ui::Node node);
/// Darkens the whole screen behind whatever is added to `parent` next. Touches stop at it.
ui::Widget<ui::Image> Dim(ui::Node parent);

/// A rounded slab with a shadow under it. Its child "Face" carries the colour.
ui::Node Panel(ui::Node parent, Color color = kPanel, float radius = 26);
/// A dimmed screen, and on it a panel that stacks what is added to it and grows to fit. The panel
/// is returned; its child "Title" is the title, and its parent, "Modal", holds the whole box.
ui::Widget<ui::LinearLayout> Modal(ui::Node parent, std::string_view title);

/// These three size themselves to their children.
ui::Widget<ui::LinearLayout> Row(ui::Node parent, float spacing);
ui::Widget<ui::LinearLayout> Column(ui::Node parent, float spacing);

/// A masked area that fills `parent`. Its `content` fills it across the axis, and is given its
/// length by the caller, or by a layout group and a content fitter.
ui::Widget<ui::ScrollView> Scroller(ui::Node parent, ui::Axis axis);
ui::Widget<ui::RecyclingList> List(ui::Node parent);

}  // namespace lumo::kit
