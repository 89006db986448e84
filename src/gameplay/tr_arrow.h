// One lane's receptor: it judges presses and holds, and strikes the notes that play themselves.
#pragma once

#include <vector>

#include "engine/object/component.h"
#include "engine/render/sprite.h"
#include "gameplay/play_enums.h"

namespace lumo {

class Ball;
class ParticleSystem;
class SpriteRenderer;
class tr_StateVisualToggle;

class TR_Arrow : public Component {
 public:
  /// The note, the height it is judged against, and whether it is a head.
  Signal<Ball&, float, bool> onPlayerBallGetScore;
  Signal<Ball&> onEnemyBallGetScore;
  /// A press found no note.
  Signal<> onPlayerBallMiss;

  /// The hit box, which is on only while the receptor is pressed.
  Ref<Collider> arrowCollider;
  Ref<ParticleSystem> effectArrow, feverEffectArrow;
  Ref<tr_StateVisualToggle> toggleArrow;
  /// The first part grows while pressed.
  std::vector<Ref<SpriteRenderer>> m_arrowSkin;
  TypeAnim typeAnim = TypeAnim::Left;
  bool isPressed = false;

  void SetCollider(bool on);
  void SetColliderSize(float half);
  void ScaleEffect(float amount);
  /// Whether entering ticks score. Switching it off lets go of the held note.
  void SetTailNote(bool on);
  void DetectNote();
  static Ball* GetLowestNote(const std::vector<Collider*>& colliders);
  void SetArrowSkin(const std::vector<SpritePtr>& sprites);

  void OnStart() override;
  void OnTriggerEnter(Collider& other) override;

 private:
  void HitHead(Ball& head);
  void HitTick(Ball& tick);
  void StrikeForEnemy(Ball& note);
  void StrikeForAutoplay(Ball& note);
  void SetGlow(bool on);
  /// Null once the head has gone back to the pool.
  Ball* HeldHead() const;

  bool canGetTail = false;
  Ref<Ball> currentNote;
  unsigned m_currentNoteUse = 0;
};

}  // namespace lumo
