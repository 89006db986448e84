// Draws the house ads: a full-screen ad with its countdown and close button, and the banner.
#pragma once

#include "engine/object/component.h"
#include "engine/ui/node.h"

namespace lumo {

namespace ui {
class Text;
}

/// Its object runs while the application is paused, which every full-screen ad does.
class HouseAdView : public Component {
 public:
  Ref<SceneObject> fullScreen, banner;
  Ref<ui::Text> title, pitch, countdown;

  /// The close button of the full-screen ad.
  void AdClose();

  void OnFrame() override;

  /// Builds the view under a new root.
  static HouseAdView& Build(SceneObject& root);

 private:
  bool BannerHasRoom() const;
};

}  // namespace lumo
