// Fades a UI graphic, a sprite renderer or a material, with what lies below it.
#pragma once

#include "engine/animation/tweener.h"
#include "engine/render/material.h"

namespace lumo {

class Renderer;
class SpriteRenderer;

class TweenAlpha2 : public Tweener {
 public:
  /// Objects of this name below a UI graphic keep their own alpha.
  static constexpr std::string_view kKeepName = "LeFade";

  float from = 1;
  float to = 1;
  /// Child searches include inactive objects.
  bool FindInActive = true;
  bool mCached = false;
  MaterialPtr mMat;
  Ref<SpriteRenderer> spriteRenderer;

  float value();
  float alpha() { return value(); }
  void SetValue(float alpha);

  void SetStartToCurrentValue() { from = value(); }
  void SetEndToCurrentValue() { to = value(); }

  /// Fades from the current value to `alpha`; a duration of 0 or less lands at once.
  static TweenAlpha2& Begin(SceneObject& object, float duration, float alpha);
  /// The object's sprite renderer and every one below it.
  static void setAlphaAnimChilren(SceneObject& object, float alpha);
  static void SetAlpha(Renderer& renderer, float alpha);

 protected:
  void OnUpdate(float factor, bool isFinished) override;

 private:
  void Cache();
};

}  // namespace lumo
