// The studio's utility library: a scene component whose one instance runs the timed effects, and
// the static families of helpers, each in its own file, gathered under one name.
#pragma once

#include <string>

#include "app/util/angle_utils.h"
#include "app/util/debug_utils.h"
#include "app/util/geometry_utils.h"
#include "app/util/growth_utils.h"
#include "app/util/screen_utils.h"
#include "app/util/time_text_utils.h"
#include "engine/object/component.h"

namespace lumo {

class SceneObject;
class Transform;
namespace ui {
class Image;
class Text;
}  // namespace ui

/// Colour and child clean-up: the family that works on objects in the scene.
struct ColorUtils {
  static inline Color colorDark{0.6f, 0.6f, 0.6f, 1};

  /// Cross-fade the image and every image below it, alpha aside, over 0.7 s.
  static void MakeImageColorDark(ui::Image& image);
  static void MakeImageColorNormal(ui::Image& image);
  static Color SetAlphaThisColor(Color colour, float a) {
    return {colour.r, colour.g, colour.b, a};
  }
  static Color ColorSetAlpha(Color colour, float a) { return SetAlphaThisColor(colour, a); }
  /// Destroys the active objects below the transform, not the transform's own.
  static void cleanChild(Transform& transform);
};

class MyUtils : public Component,
                public DebugUtils,
                public AngleUtils,
                public GeometryUtils,
                public ScreenUtils,
                public TimeTextUtils,
                public UnixTimeUtils,
                public GrowthUtils,
                public RandomUtils,
                public ColorUtils {
 public:
  static constexpr int PERCENT_BASE_NUM = 10000;
  static constexpr int SECONDS_DAY = 86400;

  static Ref<MyUtils> Instance;

  /// The first one registers itself; a later one destroys its object.
  void OnCreate() override;
  void OnDestroy() override;

  // Timed effects. The caller starts the first; the others run on the instance, and do nothing
  // without one.

  /// Counts the text up or down to `to` in real time, with full stops between thousands.
  static Routine TweenValueForTextUI(Ref<ui::Text> text, int64_t from, int64_t to, float duration);
  /// Scales from `from` to `to` in real time, and back again with `pingpong`.
  static void TweenScale(SceneObject& target, float duration, float from, float to, bool pingpong);
  /// Slows time to `scale` for `duration` real seconds.
  static void SlowMotion(float scale, float duration);
  /// Slows time to `scale`, holds it `d2` real seconds, then brings it back over `d3`.
  static void SmoothSlowMotion(float d1, float scale, float d2, float d3);

 private:
  static Routine ScaleRoutine(Ref<SceneObject> target, float duration, float from, float to,
                              bool pingpong);
  static Routine SlowRoutine(float scale, float duration);
  static Routine SmoothSlowRoutine(float scale, float d2, float d3);
};

}  // namespace lumo
