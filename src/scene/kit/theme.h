// The game's palette and type scale.
#pragma once

#include "engine/ui/text.h"

namespace lumo::kit {

inline constexpr Color kInk = Color::Hex(0x140f2e);
inline constexpr Color kShadow = Color::Hex(0x0d0924);
inline constexpr Color kNight = Color::Hex(0x231656);
inline constexpr Color kDeepNight = Color::Hex(0x120c2e);
inline constexpr Color kPanel = Color::Hex(0x272055);
inline constexpr Color kSlate = Color::Hex(0x4a4185);
inline constexpr Color kMuted = Color::Hex(0xa79fdc);
inline constexpr Color kCream = Color::Hex(0xfff6e0);

inline constexpr Color kGold = Color::Hex(0xffc93c);
inline constexpr Color kRose = Color::Hex(0xff6b8b);
inline constexpr Color kSky = Color::Hex(0x4cc9ff);
inline constexpr Color kLime = Color::Hex(0xb6f24a);
inline constexpr Color kTeal = Color::Hex(0x2fbfae);
inline constexpr Color kAmber = Color::Hex(0xff9a5c);
inline constexpr Color kAlert = Color::Hex(0xff3b4e);

// Vary one with Sized and Colored.
inline constexpr ui::TextStyle kBanner{72, FontWeight::Black, kGold, 7, kInk};
inline constexpr ui::TextStyle kTitle = kBanner.Sized(46);
inline constexpr ui::TextStyle kFigure{58, FontWeight::ExtraBold, kCream};
inline constexpr ui::TextStyle kHeading = kFigure.Sized(32);
inline constexpr ui::TextStyle kBody = kFigure.Sized(26);
/// For words that stand over the stage.
inline constexpr ui::TextStyle kOutlined{26, FontWeight::ExtraBold, kCream, 3.5f, kInk};
inline constexpr ui::TextStyle kQuiet{25, FontWeight::Bold, kMuted};
inline constexpr ui::TextStyle kCaption{18, FontWeight::ExtraBold, kMuted};

/// Between the screen's edge and what stands on it.
inline constexpr float kMargin = 18;

}  // namespace lumo::kit
