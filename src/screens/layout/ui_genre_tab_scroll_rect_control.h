// Marks a release of the finger while its scroll view was still moving, until shortly after the
// view slows down.
#pragma once

#include "engine/object/component.h"

namespace lumo {

namespace ui {
class ScrollView;
}

class UIGenreTabScrollRectControl : public Component {
 public:
  Ref<ui::ScrollView> scrollRect;
  bool mouseUpEvent = false;
  /// Real seconds.
  double timeCount = 0;

  void OnFrame() override;
};

}  // namespace lumo
