// A panel that slides above a scroll list as it is dragged: the list scrolls only while the panel
// rests at one of its stops, and a released panel glides on and slows.
#pragma once

#include "engine/core/math.h"
#include "engine/ui/pointer_handlers.h"

namespace lumo {

namespace ui {
class ScrollView;
}

class ScrollDetect : public Component, public ui::DragHandler {
 public:
  enum class MoveState { None, Up, Down };

  static constexpr float DEFAULT_SPEED = 3000;

  bool scrolling = false;
  bool AutoRollDown = false;
  float DistanceRolltoDown = 0;
  Ref<ui::ScrollView> contentSR;
  Ref<ui::RectTransform> RectPanel, RectContentItems;
  float velocity = 0;
  Vec2 onStartPoint{0}, onDraggingPoint{0};
  MoveState ismovestate = MoveState::None;
  bool AutoReturn = false;
  float speed = DEFAULT_SPEED;
  /// The panel's upper and lower stops.
  float lineUp = 0, lineDown = 0;
  MoveState crrState = MoveState::None;
  bool ActiveRollDown = false;

  void WhenLastItemOverBottomPos(float distance);
  void InitAutoReturn(bool autoReturn) { AutoReturn = autoReturn; }
  void CheckReformContent() {}

  void OnBeginDrag(const ui::PointerEvent& event) override;
  void OnDrag(const ui::PointerEvent& event) override;
  void OnEndDrag(const ui::PointerEvent& event) override;
  void OnFrame() override;

 private:
  float PanelY() const;
  void SetPanelY(float y);
  void MovePanel(float by);
  bool ListAtTop() const;
  void HoldListAtTop();
  void Stop();
  void FollowDown(float seconds);
  void FollowUp(float seconds);
  void GlideDown(float seconds);
  void GlideUp(float seconds);
  void CheckRollDown(float seconds);
};

}  // namespace lumo
