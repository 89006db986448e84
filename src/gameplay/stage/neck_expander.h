// A neck that grows by whole segments, drawn as one tiled sprite whose top stays put, and a bulge
// that runs down it when something is swallowed.
#pragma once

#include "engine/object/component.h"

namespace lumo {

class SceneObject;
class SpriteRenderer;

class NeckExpander final : public Component {
 public:
  static constexpr int kMaxBulgeSteps = 40;
  static constexpr float kBulge = 1.3f;

  Ref<SceneObject> upperNeckGroup;
  /// One segment; where it stands is the top of the neck.
  Ref<SceneObject> neckTemplate;
  /// Tiled, so that a longer neck repeats its pattern.
  Ref<SpriteRenderer> firstNeck;
  Ref<SceneObject> body;
  float originalNeckScaleX = 1;
  float neckSize = 1;
  float baseNeckSizeY = 0;

  void OnStart() override;
  void ExpandNeck(float size);
  int GetCurrentNeckCount() const { return static_cast<int>(neckSize); }
  void Reset();
  /// How many segments the bulge of a swallow runs down.
  int SwallowSteps() const;
  void PlaySwallowEffect();

 private:
  float SegmentHeight() const;
};

}  // namespace lumo
