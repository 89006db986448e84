// The index of each screen's handler in the screen manager's list.
#pragma once

namespace lumo::GUIName {

// The values run from 0 to 12 without a gap because each is a position in listHandler. Moving or
// inserting a handler there shifts the later ones, so these numbers have to change with it.
inline constexpr int GUI_UIGameplayHandler = 0;
inline constexpr int GUI_UILoadingHandler = 1;
inline constexpr int GUI_UIDialogHandler = 2;
inline constexpr int GUI_UIPauseHandler = 3;
inline constexpr int GUI_UISettingsHandler = 4;
inline constexpr int GUI_UIEndGameHandler = 5;
inline constexpr int GUI_UIMainMenuHandler = 6;
inline constexpr int GUI_UIGenericOverlayHandler = 7;
inline constexpr int GUI_UILuckyWheelHandler = 8;
inline constexpr int GUI_UIDailyRewardHandler = 9;
inline constexpr int GUI_UISkinHandler = 10;
inline constexpr int GUI_UIPvPHandler = 11;
inline constexpr int GUI_UIGenericPopupHandler = 12;

}  // namespace lumo::GUIName
