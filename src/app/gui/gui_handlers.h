// The handler of each screen.
#pragma once

#include "app/gui/gui_handler_base.h"

namespace lumo {

// Gives these screens a handler type each, with all behaviour inherited from GUIHandlerBase. The
// classes add no members and differ only in type, which is enough for a cast or a typed lookup to
// tell one handler from another.
class UIGameplayHandler : public GUIHandlerBase {};
class UILoadingHandler : public GUIHandlerBase {};
class UIDialogHandler : public GUIHandlerBase {};
class UIPauseHandler : public GUIHandlerBase {};
class UISettingsHandler : public GUIHandlerBase {};
class UIEndGameHandler : public GUIHandlerBase {};
class UIMainMenuHandler : public GUIHandlerBase {};
class UIGenericOverlayHandler : public GUIHandlerBase {};
class UILuckyWheelHandler : public GUIHandlerBase {};
class UIDailyRewardHandler : public GUIHandlerBase {};
class UISkinHandler : public GUIHandlerBase {};
class UIPvPHandler : public GUIHandlerBase {};
class UIGenericPopupHandler : public GUIHandlerBase {};
class UIExploreHandler : public GUIHandlerBase {};

}  // namespace lumo
