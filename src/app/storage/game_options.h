// The quality settings of each device tier.
#pragma once

namespace lumo {

struct QualityConfigs {
  bool enable_reflection = false;
  int reflection_resolution = 0;
  bool enable_spectrum = false;
  float target_dpi = 0;
  bool enable_visual_sync = false;
  bool optimize_explode_particle = false;
  bool aggressive_optimize_veryLow = false;
};

struct GameOptions {
  QualityConfigs very_low, low, mid, high, very_high, unknow;
};

}  // namespace lumo
