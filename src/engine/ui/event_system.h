// Follows each finger from press to release, and tells the handlers under it.
#pragma once

#include <map>

#include "engine/host/input.h"
#include "engine/ui/pointer_handlers.h"

namespace lumo::ui {

class EventSystem {
 public:
  static EventSystem& Current();

  /// Every finger that is down. One that was down and is missing counts as cancelled.
  void ProcessTouches(const std::vector<Touch>& touches);
  void Scroll(Vec2 position, float notches);

 private:
  struct Finger {
    PointerEvent event;
    Ref<SceneObject> touched, pressed, dragged;
    bool pastThreshold = false;
  };

  static void Press(Finger& finger);
  static void Move(Finger& finger, Vec2 position);
  static void BeginDrag(Finger& finger, Axis axis);
  void Release(int id, bool mayClick);

  std::map<int, Finger> m_fingers;
};

}  // namespace lumo::ui
