// The tail that a hold's head draws behind it, which shrinks once the head is finished.
#pragma once

#include <vector>

#include "engine/object/component.h"
#include "engine/render/sprite.h"

namespace lumo {

class SpriteRenderer;

class TR_NoteTail : public Component {
 public:
  Ref<SpriteRenderer> spriteRenderer;
  /// The player's four lanes, then the opponent's tail, then the look of a held tail.
  std::vector<SpritePtr> tailSprites;

  void Initialize(float speed) { m_nodeDropSpeed = speed; }
  void SetTailSprite(int lane, int objectCount);
  void SetTailActive(bool active);
  bool IsShown() const;
  void PressLongNote(bool pressed);
  /// Starts the shrinking.
  void Activate() { m_startedScaling = true; }
  void DecreaseSize(float amount);
  Vec2 TailSize() const;

  void OnEnable() override { m_startedScaling = false; }
  void OnFrame() override;

 private:
  SpritePtr currentSprite;
  float m_nodeDropSpeed = 0;
  bool m_startedScaling = false;
};

}  // namespace lumo
