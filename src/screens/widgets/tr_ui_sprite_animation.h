// Shows a list of sprites in an image, one after another.
#pragma once

#include <vector>

#include "engine/ui/image.h"

namespace lumo {

class TR_UISpriteAnimation : public Component {
 public:
  Ref<ui::Image> m_image;
  std::vector<SpritePtr> m_spriteArray;
  float m_delayBetweenFrame = 0.05f;
  /// Otherwise it runs through once, and stays on the last sprite.
  bool m_isLoop = false;

  void PlayUIAnim();
  void StopUIAnim();

  void OnEnable() override { PlayUIAnim(); }
  void OnDisable() override { StopUIAnim(); }

 private:
  Routine ShowFrames();

  int m_indexSprite = 0;
  bool m_isDone = false;
  RoutineHandle m_routine;
};

}  // namespace lumo
