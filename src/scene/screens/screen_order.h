// The sorting order of each screen's canvas, from back to front.
#pragma once

namespace lumo::screen_order {

inline constexpr int kTitle = -10;
inline constexpr int kGameplay = 10;
inline constexpr int kMainMenu = 20;
inline constexpr int kEndGame = 30;
inline constexpr int kPvP = 40;
inline constexpr int kSkin = 50;
inline constexpr int kLuckyWheel = 60;
inline constexpr int kDailyReward = 70;
inline constexpr int kPause = 80;
inline constexpr int kSettings = 90;
inline constexpr int kGenericPopup = 100;
inline constexpr int kLoading = 110;
inline constexpr int kGenericOverlay = 120;
inline constexpr int kCheat = 125;
inline constexpr int kDialog = 130;

}  // namespace lumo::screen_order
