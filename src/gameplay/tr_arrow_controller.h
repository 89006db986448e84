// Turns fingers, and the keys that stand in for them, into presses of the receptors.
#pragma once

#include <array>
#include <string_view>

#include "engine/core/math.h"
#include "engine/object/component.h"

namespace lumo {

class Camera;
class TR_Arrow;

class TR_ArrowController : public Component {
 public:
  static constexpr std::string_view kTouchTargetTag = "Player";

  Ref<Camera> arrowCamera;
  /// Left, down, up, right.
  std::array<Ref<TR_Arrow>, 4> arrows;

  void OnStart() override;

 private:
  static bool AcceptsPresses();
  void OnFingerDown(int fingerIndex, Vec2 position);
  void OnFingerUp(int fingerIndex, Vec2 position);

  /// The receptor that each finger holds.
  std::array<Ref<TR_Arrow>, 4> currentArrow;
};

}  // namespace lumo
