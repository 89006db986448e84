// Where the four lanes stand, in world units, and how they look.
#pragma once

#include <array>

#include "gameplay/play_enums.h"
#include "scene/kit/theme.h"

namespace lumo::stage {

struct Lane {
  TypeAnim type;
  const char* name;
  float x;
  Color color;
};

inline constexpr float kLaneWidth = 4.4f;
inline constexpr std::array<Lane, 4> kLanes{{{TypeAnim::Left, "left", -6.6f, kit::kGold},
                                             {TypeAnim::Down, "down", -2.2f, kit::kRose},
                                             {TypeAnim::Up, "up", 2.2f, kit::kSky},
                                             {TypeAnim::Right, "right", 6.6f, kit::kLime}}};

enum Layer {
  kSceneryLayer = 1,
  kPlayLayer,
  kPlayerPreviewLayer,
  kMiddlePreviewLayer,
  kEnemyPreviewLayer
};

/// Sorting orders on the play layer, from back to front.
enum PlayOrder {
  kLaneOrder,
  kBeamOrder,
  kGlowOrder,
  kReceptorOrder,
  kTailOrder,
  kNoteOrder,
  kSparkOrder
};

}  // namespace lumo::stage
