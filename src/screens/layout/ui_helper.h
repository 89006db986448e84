// Asks whether the primary pointer is over any part of the interface.
#pragma once

namespace lumo {

class UIHelper {
 public:
  static bool IsPointerOverUIObject();
};

}  // namespace lumo
