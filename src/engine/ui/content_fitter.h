// Sizes a rectangle to the text or the layout group on the same object.
#pragma once

#include "engine/object/scene_object.h"
#include "engine/ui/layout_controller.h"

namespace lumo::ui {

class ContentFitter final : public LayoutController {
 public:
  ContentFitter(bool width, bool height) : m_fits{width, height} {}

  void ControlSelf(Axis axis) override {
    auto* content = m_fits[axis] ? Object().Get<LayoutContent>() : nullptr;
    if (content) OwnRect().SetSize(axis, content->PreferredSize(axis));
  }

 private:
  bool m_fits[2];
};

}  // namespace lumo::ui
