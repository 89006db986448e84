// One pooled note object: a note's head, or one of the invisible ticks of a hold.
#pragma once

#include <string_view>
#include <vector>

#include "app/frame_order.h"
#include "engine/object/scene_object.h"
#include "engine/render/sprite.h"
#include "gameplay/play_enums.h"

namespace lumo {

class Collider;
class ParticleSystem;
class SpriteRenderer;
class TR_NoteTail;
struct SkinArrowConfig;

class Ball : public Component {
 public:
  static constexpr std::string_view kPlayerTag = "Ball", kEnemyTag = "BallEnemy";
  /// Lanes 0 to 3 are the opponent's, and 4 to 7 the player's.
  static constexpr int kFirstPlayerLane = 4;
  /// How long a finished object stays for its effects.
  static constexpr float kLingerTime = 2;

  Ref<SpriteRenderer> spriteRenderer;
  Ref<ParticleSystem> strongNoteEffect, lightSpreadEffect;
  Ref<TR_NoteTail> noteTail;
  Ref<SceneObject> feverEffect;
  Ref<Collider> collider;
  std::vector<SpritePtr> arrowSprites;

  /// The chart time of the note's head, and of this object itself.
  float timeAppear = 0;
  double timeDue = 0;
  bool isPlayerNote = false;
  bool isHeadOfLongNote = false;
  bool isStrongNote = false;
  /// It was inside a receptor's hit box when that was pressed.
  bool firstTouchDetect = false;

  void Init();
  void SetSkin(const SkinArrowConfig* skin);
  void SetSprite(int lane, int objectCount, bool strong);
  void EnterFeverMode(bool state);
  /// The feedback for hitting a strong note.
  void SetStrongNote();
  /// Finishes the note, hit or missed.
  void Destroy();
  void _Reset();
  void ReturnToPool();

  float NodeDropSpeed() const { return m_nodeDropSpeed; }
  void SetNodeDropSpeed(float speed);
  /// The tier that the bot will score on this object.
  ScoreTier GetScoreTier() const { return m_scoreTier; }
  void SetScoreTier(ScoreTier tier) { m_scoreTier = tier; }

  int Lane() const { return m_lane; }
  float Height() const { return GetTransform().Position().y; }
  bool IsFalling() const;
  /// It fell past the receptors in this very frame, and the triggers have yet to see that.
  bool IsAwaitingJudgement() const { return IsFalling() && m_previousHeight > -kJudgedBelow; }
  /// Changes each time the object is reused.
  unsigned Use() const { return m_use; }

  void OnFrame() override;
  void OnDisable() override { LeaveFever(); }
  int FrameOrder() const override { return frame_order::kFallingNotes; }

 private:
  /// Well under the miss line.
  static constexpr float kJudgedBelow = 6;

  Routine ResetLater();
  void LeaveFever();

  float m_nodeDropSpeed = 0;
  float m_previousHeight = 0;
  ScoreTier m_scoreTier = ScoreTier::UNKNOWN;
  int m_lane = 0;
  unsigned m_use = 0;
};

}  // namespace lumo
