// Keeps the three stage characters in step with the song.
#pragma once

#include "app/singleton_mono.h"
#include "gameplay/play_enums.h"

namespace lumo {

class Animator;
class TR_CharacterController;

class TR_VsyncAnim : public SingletonMono<TR_VsyncAnim> {
 public:
  /// Raised once for each note object spawned.
  Signal<> sig_syncIdle;

  /// Takes the animation speed from the selected song's tempo.
  void InitData();
  void InitCharacterAnimation(CharacterType type, TR_CharacterController* character);
  void StartAnim();
  void PauseAnim() { SetSpeed(0); }
  void ResumeAnim() { SetSpeed(m_currentSpeed); }
  void PlayCharacterAnim(bool isPlayer, TypeAnim lane);
  void SyncIdle();
  Ref<TR_CharacterController> Enemy() const { return m_enemy; }

  void OnStart() override { sig_syncIdle.Connect(this, &TR_VsyncAnim::SyncIdle); }

 private:
  std::vector<Animator*> Animators() const;
  void SetSpeed(float speed);

  Ref<TR_CharacterController> m_player, m_enemy, m_middleCharacter;
  float m_currentSpeed = 1;
  int m_countSync = 0;
  int m_maxCountSync = 1;
};

}  // namespace lumo
