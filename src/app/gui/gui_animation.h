// One curve-driven effect on a screen's widget: a move, a turn, a zoom, a blink, or a number that
// counts in a label. Its screen starts it on show when it plays by itself, and ends it on hide.
#pragma once

#include <any>

#include "app/gui/gui_params.h"
#include "engine/animation/curve.h"
#include "engine/core/math.h"
#include "engine/object/component.h"

namespace lumo {

namespace ui {
class Text;
}

enum class GUIAnimType {
  None,
  MoveHorizontal,
  MoveVertical,
  MoveToWorldPos,
  MoveToLocalPos,
  RotateX,
  RotateY,
  RotateZ,
  Zoom,
  Blink,
  Gradient,
  ScrollInt,
  ScrollFloat
};
enum class GUIAnimPlayType { Once, Several, Loop };

class GUIAnimation : public Component {
 public:
  bool autoPlay = false;
  GUIAnimType animType = GUIAnimType::None;
  /// Local units.
  float moveDistance = 0;
  /// A world point, or a local one, by the type.
  Vec3 moveTo{0};
  /// Degrees.
  float rotAngle = 0;
  float zoomScale = 0;
  /// The visible share of each pass of a blink.
  float showingPercent = 0;
  int fromInt = 0, toInt = 0;
  float fromFloat = 0, toFloat = 0;
  Ref<ui::Text> textBox;
  /// An effect needs two keys at least.
  Curve animCurve;
  GUIAnimPlayType playType = GUIAnimPlayType::Once;
  int loopCount = 0;
  bool isReverseAnim = false;
  /// Moves, turns and zooms go back to where they began.
  bool isResetPos = true;
  /// Steps every 0.02 s in a routine, instead of once a frame.
  bool isPlayRoutine = false;
  /// At the start and the end of each pass.
  Signal<> AnimationBeginEvent, AnimationEndEvent;

  /// Up to three booleans, for isReverseAnim, isResetPos and isPlayRoutine; others change nothing.
  void PlayGUIAnimation(const GUIParams& parameters = {});
  /// A float, a Vec3 or a Ref<ui::Text>, by the type. Of another kind, it plays nothing.
  void PlayGUIAnimation(GUIAnimType type, const std::any& destination,
                        const GUIParams& parameters = {});
  void ForceEndAnim();
  bool IsPlaying() const;

  void OnLateFrame() override;

 private:
  struct Play {
    bool running = false;
    int passes = 0;
    Vec3 vector{0};
    double start = 0, elapsed = 0, duration = 0;
  };

  bool CanPlay() const;
  void Start(Play& play, bool routine);
  /// False once no passes remain.
  bool Step(Play& play);
  void Finish(Play& play);
  void Apply(const Play& play, float value, bool passEnd);
  void ShowNumber(float value, bool passEnd);
  Routine RunRoutine();

  Play m_routinePlay, m_framePlay;
  RoutineHandle m_routine;
  Vec3 m_restingPosition{0}, m_restingAngles{0}, m_restingScale{1};
};

}  // namespace lumo
