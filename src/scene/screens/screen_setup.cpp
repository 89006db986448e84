/*
 * Sets up the screen manager and registers one handler for each screen, pairing an index in the
 * manager's list with the template that builds the screen. Templates are handed over as a name and
 * a build function, so registering a screen does not build it here. The list must be sized before
 * the first handler is added, and the popup host is the exception that is initialised at once.
 */
#include "scene/screens/screen_setup.h"

#include "app/check_screen_api.h"
#include "app/gui/gui_handlers.h"
#include "app/gui/gui_manager.h"
#include "scene/kit/kit.h"
#include "scene/screens/dialog_template.h"
#include "scene/screens/generic_templates.h"
#include "scene/screens/menu_templates.h"
#include "scene/screens/screen_order.h"
#include "scene/screens/skins_templates.h"
#include "scene/screens/song_templates.h"

namespace lumo {
namespace {

// Adds the handler to the manager's own object, names it after its template and files it under its
// index. The list isn't grown here, so the index must already be within it. The handler is
// returned for any further setup.
template <class Handler>
Handler& AddHandler(GUIManager& manager, int index, const Template& screen) {
  auto& handler = manager.Object().Add<Handler>();
  handler.guiTemplateObj = screen;
  handler.guiName = screen.Name();
  manager.listHandler[index] = handler;
  return handler;
}

}  // namespace

void AddScreens(SceneObject& object) {
  using namespace GUIName;
  auto& manager = object.Add<GUIManager>();
  manager.checkScreen = object.Add<CheckScreenAPI>();
  // The popup handler's index sets the size, so every other index used below must be smaller than
  // it.
  manager.listHandler.resize(GUI_UIGenericPopupHandler + 1);
  AddHandler<UIGameplayHandler>(manager, GUI_UIGameplayHandler, {"UIGameplay", BuildHud});
  AddHandler<UILoadingHandler>(manager, GUI_UILoadingHandler, {"UILoading", BuildLoading});
  AddHandler<UIDialogHandler>(manager, GUI_UIDialogHandler, DialogTemplate());
  AddHandler<UIPauseHandler>(manager, GUI_UIPauseHandler, {"UIPause", BuildPause});
  AddHandler<UISettingsHandler>(manager, GUI_UISettingsHandler, {"UISettings", BuildSettings});
  AddHandler<UIEndGameHandler>(manager, GUI_UIEndGameHandler, {"UIEndGame", BuildResults});
  AddHandler<UIMainMenuHandler>(manager, GUI_UIMainMenuHandler, {"UIMainMenu", BuildMainMenu});
  AddHandler<UISkinHandler>(manager, GUI_UISkinHandler, {"UISkin", BuildSkins});
  AddHandler<UILuckyWheelHandler>(manager, GUI_UILuckyWheelHandler,
                                  {"UILuckyWheel", BuildLuckyWheel});
  AddHandler<UIDailyRewardHandler>(manager, GUI_UIDailyRewardHandler,
                                   {"UIDailyReward", BuildDailyReward});
  // The lobby opens with a clip instead of the handler's default, so it needs both the animation
  // type and the clip.
  auto& lobby = AddHandler<UIPvPHandler>(manager, GUI_UIPvPHandler, {"UIPvP", BuildPvP});
  lobby.guiAnimType = GUIAnimationType::AnimationClip;
  lobby.showAnimClip = PvPOpeningClip();
  AddHandler<UIGenericOverlayHandler>(manager, GUI_UIGenericOverlayHandler,
                                      GenericOverlayTemplate());
  // Nothing shows the popup host by its index: the song card reaches it through its instance,
  // which it sets when it is first active, so it stands in the scene from the start.
  auto& popups =
      AddHandler<UIGenericPopupHandler>(manager, GUI_UIGenericPopupHandler, GenericPopupTemplate());
  // The host is activated only if Init succeeds and has produced an object; otherwise setup goes
  // on to its end without it.
  if (popups.Init() && popups.guiObject) popups.guiObject->SetActive(true);
}

}  // namespace lumo
