/*
 * Builds the frame of a screen, from its canvas down to the boxes and lists that hold content.
 * Screen must come first, because Underlay looks upwards for the canvas it adds. Modal puts a Dim,
 * then a Panel, under one node, and turns the panel into a vertical stack that further children
 * join. Depth comes from the order of siblings, so backgrounds are added before what stands on
 * them.
 */
#include "scene/kit/panels.h"

#include "engine/ui/canvas.h"
#include "engine/ui/content_fitter.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/safe_area.h"
#include "scene/kit/elements.h"
#include "scene/kit/motion.h"

namespace lumo::kit {
namespace {

constexpr float kShadowDrop = 6;
constexpr Vec2 kModalPadding{34, 34};
/// Far enough to cover any window, wherever a transition has moved the screen.
constexpr float kBeyondScreen = 4000;

ui::Widget<ui::LinearLayout> Stack(ui::Node node, ui::Axis direction, float spacing) {
  auto stack = node.With<ui::LinearLayout>(direction);
  stack->spacing = spacing;
  return stack;
}

// Shared by Scroller and List, which differ only in the view's type. The view's axis flags must be
// set before the content is built, since its anchors are chosen from them.
template <class View>
ui::Widget<View> Scrolling(ui::Node parent, std::string name, ui::Axis axis) {
  auto view = parent.Child(std::move(name)).Stretch().With<View>();
  view.template Add<ui::RectMask>();
  view->horizontal = axis == ui::kHorizontal;
  view->vertical = axis == ui::kVertical;
  // A vertical view pins the content to the top edge, so added length grows downwards. A
  // horizontal one pins it to the left edge, so it grows to the right.
  view->content = view.Child("Content")
                      .Anchors(view->vertical ? ui::kTopLeft : ui::kBottomLeft,
                               view->vertical ? ui::kTopRight : ui::kTopLeft)
                      .Pivot(view->vertical ? ui::kTop : ui::kLeft);
  return view;
}

}  // namespace

ui::Node Screen(ui::Node root, int sortingOrder) {
  auto& canvas = root.Add<ui::Canvas>();
  canvas.sortingOrder = sortingOrder;
  canvas.FitToScreen();
  // Transitions move the canvas's own children, so the one they move never changes its anchors.
  auto safeArea = root.Child("Frame").Stretch().Child("SafeArea").With<ui::SafeArea>();
  safeArea->Fit();
  // Anchored from bottom to top, so the height follows the safe area while the width stays fixed.
  return safeArea.Child("Content")
      .Anchors(ui::kBottom, ui::kTop)
      .Width(ui::Canvas::kReferenceSize.x);
}

ui::Node Underlay(ui::Node node) {
  const Ref<ui::Canvas> canvas = node.Object().GetInParents<ui::Canvas>();
  // Added to the canvas itself, not to the safe area, so it also covers the strips outside that
  // area. It is clear, and there just to catch touches.
  auto layer = Solid(canvas->Object(), kClear).Named("Underlay").Stretch();
  layer->raycastTarget = true;
  // Moves the layer before the canvas's other children, which puts it behind them even though it
  // was added last.
  layer.Object().SetSiblingIndex(0);
  return layer;
}

ui::Widget<ui::Image> Dim(ui::Node parent) {
  // The negative inset pushes the edges 4000 beyond the parent on all sides.
  auto dim = Solid(parent, Color::Hex(0x08061a, 0.8f)).Named("Dim").Stretch(-kBeyondScreen);
  dim->raycastTarget = true;
  return dim;
}

ui::Node Panel(ui::Node parent, Color color, float radius) {
  auto panel = parent.Child("Panel");
  // Top and bottom both move down by 6, so the shadow keeps the panel's size and shows below it.
  // It is added before the face, to lie behind it.
  auto shadow = Rounded(panel, kShadow, radius).Stretch(0, kShadowDrop, 0, -kShadowDrop);
  shadow.Named("Shadow").Add<ui::IgnoreLayout>();
  // Shadow and face ignore layout because the panel may become a layout group, as in Modal.
  // Otherwise they would be stacked like content.
  Rounded(panel, color, radius).Named("Face").Stretch().Add<ui::IgnoreLayout>();
  return panel;
}

ui::Widget<ui::LinearLayout> Modal(ui::Node parent, std::string_view title) {
  auto modal = parent.Child("Modal").Stretch();
  Dim(modal);
  auto panel = Stack(Panel(modal, kPanel, 32), ui::kVertical, 22);
  // 392 and twice 34 make 460, which leaves exactly the inner width between the paddings.
  panel.Width(kModalInnerWidth + 2 * kModalPadding.x);
  panel->padding = kModalPadding;
  panel.Add<ui::ContentFitter>(false, true);
  // On the panel and not on its parent, so the dimming does not scale with the box.
  panel.Add<PopIn>();
  // 352 wide, which leaves 20 free on either side of a long title.
  Label(panel, title, kTitle).Named("Title").Width(kModalInnerWidth - 40);
  return panel;
}

ui::Widget<ui::LinearLayout> Row(ui::Node parent, float spacing) {
  auto row = Stack(parent.Child("Row"), ui::kHorizontal, spacing);
  row.Add<ui::ContentFitter>(true, true);
  return row;
}

ui::Widget<ui::LinearLayout> Column(ui::Node parent, float spacing) {
  auto column = Stack(parent.Child("Column"), ui::kVertical, spacing);
  column.Add<ui::ContentFitter>(true, true);
  return column;
}

ui::Widget<ui::ScrollView> Scroller(ui::Node parent, ui::Axis axis) {
  return Scrolling<ui::ScrollView>(parent, "Scroller", axis);
}

ui::Widget<ui::RecyclingList> List(ui::Node parent) {
  return Scrolling<ui::RecyclingList>(parent, "List", ui::kVertical);
}

}  // namespace lumo::kit
