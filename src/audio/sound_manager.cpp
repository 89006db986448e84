/*
 * Registers the game's clips, plays them, fades channel volumes, and on iOS ties muting to the ad
 * signals. OnStart runs the base class first, then registers the clips, then connects to the ads.
 * The fades go through FadeVolume and share one currentTween, so that handle refers to the latest
 * fade, whatever its channel.
 */
#include "audio/sound_manager.h"

#include <array>

#include "ads/ad_helper.h"
#include "engine/host/application.h"

namespace lumo {

namespace {
constexpr float kSpinVolume = 0.8f;
}  // namespace

void SoundManager::OnStart() {
  SoundManagerBase::OnStart();
  RegisterSounds();
  // Only iOS leaves the game's sound playing under a full-screen ad.
  const Ref<AdHelper> ads = AdHelper::Find();
  if (Application::GetPlatform() != Platform::IOS || !ads) return;
  for (Signal<>* muting : {&ads->onShowIs, &ads->onShowRv, &ads->onBannerClick})
    muting->Connect(this, [this] { MuteForAd(); });
  // Each of the three ways into an ad above has its way out here, which puts the channels' mute
  // state back.
  for (Signal<>* restoring : {&ads->onCloseIS, &ads->onCloseRV, &ads->onBannerLeft})
    restoring->Connect(this, [this] { RestoreAfterAd(); });
}

void SoundManager::RegisterSounds() {
  LoadSound(CONFIRM_CLIP, confirmSound);
  LoadSound(CANCEL_CLIP, cancelSound);
  LoadSound(INTRO3_CLIP, intro3Sound);
  LoadSound(INTRO2_CLIP, intro2Sound);
  LoadSound(INTRO1_CLIP, intro1Sound);
  LoadSound(INTRO_GO_CLIP, introGoSound);
  LoadSound(STRONG_NOTE_CLIP, strongNoteSound);
  LoadSound(BG_MAINMENU_CLIP, bgMainMenuSound);
  LoadSound(DROP_MIC_CLIP, dropMicSound);
  LoadSound(BG_GAMEOVER_CLIP, bgGameOverSound);
  LoadSound(MISS_NOTE_CLIP, missNoteSound);
  LoadSound(WIN_CLIP, winSound);
  LoadSound(CLICK_BUTTON_CLIP, clickButtonSound);
  LoadSound(DAILY_CLAIM_CLIP, dailyClaimSound);
  LoadSound(SPIN_CLAIM_CLIP, spinClaimSound);
  LoadSound(LOOP_SPIN_CLIP, loopSpinSound);
}

float SoundManager::PlayWinSound() {
  PlaySound(WIN_CLIP, EFFECT_CHANNEL);
  return LengthOf(winSound);
}

float SoundManager::PlayDropMicSound() {
  PlaySound(DROP_MIC_CLIP, EFFECT_CHANNEL);
  return LengthOf(dropMicSound);
}

void SoundManager::PlayIntroSound(int countupTime) {
  static constexpr std::array kCounts{INTRO3_CLIP, INTRO2_CLIP, INTRO1_CLIP};
  const bool counting = countupTime >= 0 && countupTime < std::ssize(kCounts);
  // 0, 1 and 2 play INTRO3_CLIP, INTRO2_CLIP and INTRO1_CLIP; any other value, negative ones
  // included, plays INTRO_GO_CLIP.
  PlaySound(counting ? kCounts[countupTime] : INTRO_GO_CLIP, EFFECT_CHANNEL);
}

void SoundManager::PlayLoopSpinSound() {
  PlaySound(LOOP_SPIN_CLIP, EFFECT_CHANNEL, false, kSpinVolume);
}

void SoundManager::SetSFXVolume(float value) {
  // Starts just above the music channel, so the music keeps its volume.
  for (int channel = kMusicChannel + 1; channel < numberOfChannels; ++channel) {
    SetVolume(channel, value);
  }
}

void SoundManager::SetChannelMute(int channel, bool mute) {
  // Stored before the source is looked up, so the choice is kept even for a channel that has no
  // source.
  m_mutedByPlayer[channel] = mute;
  if (AudioSource* source = GetAudioSource(channel)) source->SetMuted(mute);
}

void SoundManager::DimSound(float timeToDim) {
  if (AudioSource* source = GetAudioSource(kMusicChannel)) FadeVolume(*source, 0, timeToDim);
}

void SoundManager::SetVolumeSmooth(int channel, float duration, float from, float to) {
  AudioSource* source = GetAudioSource(channel);
  if (!source) return;
  // The start volume has to be set first, because FadeVolume begins from whatever the source has
  // at that moment.
  source->SetVolume(from);
  FadeVolume(*source, to, duration);
}

void SoundManager::DimSoundAndPause(int channel, float timeToDim) {
  AudioSource* source = GetAudioSource(channel);
  if (!source) return;
  // Must run before the callback is attached, since it makes currentTween the fade that the
  // callback belongs to.
  FadeVolume(*source, 0, timeToDim);
  // The volume is read here, as the fade is set up, not when it ends. A source at 0.8 fades to 0,
  // pauses and then gets 0.8 back, ready for its next play. Restoring it only after the pause
  // keeps the jump from being heard.
  currentTween.OnComplete([source, volume = source->Volume()] {
    source->Pause();
    source->SetVolume(volume);
  });
}

void SoundManager::RestoreAfterAd() {
  for (int channel = 0; channel < numberOfChannels; ++channel) {
    // Passing the stored flag back leaves it as it was and brings the source in line with it: a
    // channel the player muted stays muted, and the others sound again.
    SetChannelMute(channel, m_mutedByPlayer[channel]);
  }
}

void SoundManager::SetVolume(int channel, float volume) {
  if (AudioSource* source = GetAudioSource(channel)) source->SetVolume(volume);
}

void SoundManager::FadeVolume(AudioSource& source, float to, float duration) {
  const auto setVolume = [&source](float volume) { source.SetVolume(volume); };
  currentTween =
      tween::Value(source, source.Volume(), to, duration, setVolume).SetEase(Ease::Linear);
}

}  // namespace lumo
