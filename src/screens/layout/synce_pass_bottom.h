// Reports, every frame, how far the last item of a list has passed below this object.
#pragma once

#include "engine/object/component.h"

namespace lumo {

class SyncePassBottom : public Component {
 public:
  using OnPassBottonPos = Signal<float>;

  OnPassBottonPos sig_OnPassBottomPos;
  /// The last item.
  Ref<SceneObject> TrBottomPos;

  void SetLastItem(SceneObject& item) { TrBottomPos = item; }
  void OnFrame() override;
};

}  // namespace lumo
