// The game's sounds, one operation each: music on channel 0, and every effect on one other.
#pragma once

#include <map>
#include <string_view>

#include "audio/sound_manager_base.h"
#include "engine/animation/tween.h"

namespace lumo {

class SoundManager : public SoundManagerBase {
 public:
  static constexpr int kMusicChannel = 0;
  static constexpr int UI_CHANNEL = 1;
  static constexpr int EFFECT_CHANNEL = 2;
  static constexpr int GAME_PLAY_CHANNEL = 3;

  static constexpr std::string_view CONFIRM_CLIP = "CONFIRM_CLICK";
  static constexpr std::string_view CANCEL_CLIP = "CANCEL_CLICK";
  static constexpr std::string_view INTRO3_CLIP = "INTRO3_CLICK";
  static constexpr std::string_view INTRO2_CLIP = "INTRO2_CLICK";
  static constexpr std::string_view INTRO1_CLIP = "INTRO1_CLICK";
  static constexpr std::string_view INTRO_GO_CLIP = "INTRO_GO_CLICK";
  static constexpr std::string_view STRONG_NOTE_CLIP = "STRONG_NOTE";
  static constexpr std::string_view BG_MAINMENU_CLIP = "BG_MAINMENU";
  static constexpr std::string_view DROP_MIC_CLIP = "DROP_MIC";
  static constexpr std::string_view BG_GAMEOVER_CLIP = "BG_GAMEOVER";
  static constexpr std::string_view MISS_NOTE_CLIP = "MISS_NOTE";
  static constexpr std::string_view WIN_CLIP = "WIN";
  static constexpr std::string_view CLICK_BUTTON_CLIP = "CLICK_BUTTON";
  static constexpr std::string_view DAILY_CLAIM_CLIP = "DAILY_CLAIM";
  static constexpr std::string_view SPIN_CLAIM_CLIP = "SPIN_CLAIM";
  static constexpr std::string_view LOOP_SPIN_CLIP = "LOOP_SPIN";

  AudioClipPtr confirmSound;
  AudioClipPtr cancelSound;
  AudioClipPtr intro3Sound;
  AudioClipPtr intro2Sound;
  AudioClipPtr intro1Sound;
  AudioClipPtr introGoSound;
  AudioClipPtr strongNoteSound;
  AudioClipPtr bgMainMenuSound;
  AudioClipPtr dropMicSound;
  AudioClipPtr bgGameOverSound;
  AudioClipPtr missNoteSound;
  AudioClipPtr winSound;
  AudioClipPtr clickButtonSound;
  AudioClipPtr dailyClaimSound;
  AudioClipPtr spinClaimSound;
  AudioClipPtr loopSpinSound;

  /// The latest fade.
  Tween currentTween;

  static Ref<SoundManager> Instance() { return As<SoundManager>(); }
  static Ref<SoundManager> instance() { return Instance(); }

  void OnStart() override;
  /// Registers the clip fields under their names. Call it again after filling one late.
  void RegisterSounds();

  void PlayBGMainMenuSound() { PlaySound(BG_MAINMENU_CLIP, kMusicChannel, true); }
  void PlayBGGameOverSound() { PlaySound(BG_GAMEOVER_CLIP, kMusicChannel, true); }
  void StopPlayBGGameOverSound() { StopSound(kMusicChannel); }

  // Each effect cuts the one before. The two jingles return their length in seconds.
  float PlayWinSound();
  float PlayDropMicSound();
  void PlayClickButtonSound() { PlaySound(CLICK_BUTTON_CLIP, EFFECT_CHANNEL); }
  void PlayCancelSound() { PlaySound(CANCEL_CLIP, EFFECT_CHANNEL); }
  void PlayConfirmSound() { PlaySound(CONFIRM_CLIP, EFFECT_CHANNEL); }
  /// 0, 1 and 2 count down from three; anything else is "go".
  void PlayIntroSound(int countupTime);
  void PlayStrongNoteSound() { PlaySound(STRONG_NOTE_CLIP, EFFECT_CHANNEL); }
  void PlayMissNoteSound() { PlaySound(MISS_NOTE_CLIP, EFFECT_CHANNEL); }
  void PlayDailyClaimSound() { PlaySound(DAILY_CLAIM_CLIP, EFFECT_CHANNEL); }
  void PlayLoopSpinSound();
  void PlaySpinClaimSound() { PlaySound(SPIN_CLAIM_CLIP, EFFECT_CHANNEL); }
  void StopLoopEffectSound() { StopSound(EFFECT_CHANNEL); }

  void ResetVolumeMax() { SetVolume(kMusicChannel, 1); }
  /// Every channel but the music's, until the next sound played on it.
  void SetSFXVolume(float value);
  /// Applies one of the player's switches.
  void SetChannelMute(int channel, bool mute);

  // A new fade does not stop an earlier one, and only the latest can be killed.
  void DimSound(float timeToDim);
  void SetVolumeSmooth(int channel, float duration, float from, float to);
  /// Pauses at the end and puts the volume back, ready for a resume.
  void DimSoundAndPause(int channel, float timeToDim);
  void KillCurrentSoundTransition() { currentTween.Kill(); }

  // The handlers of the ad events on iOS.
  void MuteForAd() { SetSoundOffAllChanels(); }
  /// Unmutes everything that the player's own two switches allow.
  void RestoreAfterAd();

 private:
  void SetVolume(int channel, float volume);
  void FadeVolume(AudioSource& source, float to, float duration);

  std::map<int, bool> m_mutedByPlayer;
};

}  // namespace lumo
