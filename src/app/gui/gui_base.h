// The base of every screen: it stands on the screen's template and holds the screen's own logic.
#pragma once

#include "app/gui/gui_params.h"
#include "engine/object/component.h"

namespace lumo {

class ClipPlayer;
class GUIHandlerBase;

/// A screen overrides Show and Hide, and calls these from its own. Its Hide runs once: before the
/// transition when it hides itself, and after it when it is hidden through the manager.
class GUIBase : public Component {
 public:
  Ref<GUIHandlerBase> handler;
  /// Plays the transitions of a handler that animates with clips.
  Ref<ClipPlayer> animController;
  bool isCheckScale = true;
  /// The current hide was started by the screen itself.
  bool selfHide = false;
  Signal<> onBackKeyAndroid;

  virtual bool Show(const GUIParams& params = {});
  virtual void Hide(const GUIParams& params = {});
  virtual void OnBeginShowing() {}
  virtual void OnEndShowing() {}
  virtual void OnBeginHidding() {}
  virtual void OnEndHidding() {}
  virtual void OnBackKeyAndroid() {}

  /// Adds a click listener to every button of the screen, inactive ones included.
  void AddActionToAllButton(const Action& action);

  /// Watches the back key. A screen that overrides this without calling it takes no part.
  void OnFrame() override;
};

}  // namespace lumo
