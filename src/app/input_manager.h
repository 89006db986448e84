// Turns the frame's touches into finger events: down, up, tap and the stages of a drag.
#pragma once

#include <vector>

#include "app/frame_order.h"
#include "engine/host/input.h"
#include "engine/object/component.h"

namespace lumo {

class Camera;

struct TouchInfo {
  Vec2 deltaPosition{0};
  float deltaTime = 0;
  int fingerId = 0;
  TouchPhase phase = TouchPhase::Began;
  Vec2 position{0};
  Vec2 rawPosition{0};
  int tapCount = 0;
  bool isDragging = false;
  /// The finger is excluded from drag and tap events.
  bool isHiding = false;
};

class InputManager : public Component {
 public:
  /// In pixels. It decides between a tap and a drag for a touch that was never seen to move.
  static constexpr float DRAG_THRESHOLD = 0.001f;
  static inline const TouchInfo INVALID_TOUCH{.fingerId = -1};

  // Each event gives the finger's id first, and then its position in screen pixels.

  Signal<int, Vec2> OnFingerDown, OnFingerUp, OnFingerTap, OnFingerDragEnd;
  /// Then where the drag began.
  Signal<int, Vec2, Vec2> OnFingerDragBegin;
  /// Then the movement since the last frame.
  Signal<int, Vec2, Vec2> OnFingerDragMove;
  Signal<int> OnFingerDragStand;

  void Init();

  const std::vector<TouchInfo>& touches() const { return _touches; }
  int touchCount() const { return _touchCount; }
  TouchInfo GetTouchByFinger(int fingerId) const;
  TouchInfo GetTouch(size_t index) const { return _touches.at(index); }
  Vec2 GetCursorPos(int fingerId, Vec2 defaultPosition) const;

  /// Where the camera's ray through the point meets the collider; the lowest floats on a miss.
  static Vec3 GetRayCastPosition(Vec2 screenPosition, const Camera& camera,
                                 const Collider& collider);
  static bool RayCastOnCollider(Vec2 screenPosition, const Camera& camera,
                                const Collider& collider);

  void OnFrame() override;
  int FrameOrder() const override { return frame_order::kTouchInput; }

 private:
  /// Raises the touch's events, and returns whether the finger is now in a drag.
  bool RaiseEvents(const Touch& touch, const TouchInfo& last);
  void RaiseEnd(const Touch& touch, const TouchInfo& last);

  std::vector<TouchInfo> _touches;
  int _touchCount = 0;
};

}  // namespace lumo
