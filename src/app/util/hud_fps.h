// An on-screen frame-rate counter in a draggable window, tinted by the rate it measures.
#pragma once

#include <string>

#include "engine/core/math.h"
#include "engine/object/component.h"

namespace lumo {

class HUDFPS : public Component {
 public:
  bool render = false;
  Rect startRect{80, 40, 75, 50};
  bool updateColor = true;
  bool allowDrag = true;
  /// Seconds between two measurements.
  float frequency = 0.5f;
  /// Used held to 0..10.
  int nbDecimal = 1;
  float accum = 0;
  int frames = 0;
  Color color = kWhite;
  std::string sFPS;

  void OnStart() override;
  void OnFrame() override;
  void OnOverlay() override;

  /// Takes one measurement of the frames counted since the last.
  void Measure();

 private:
  Routine FPS();
};

}  // namespace lumo
