// The framework's sound manager: numbered channels, and a registry of clips by name.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "app/singleton_mono.h"
#include "audio/sound_filter_params.h"
#include "engine/audio/audio_source.h"

namespace lumo {

class AudioFilter;

/// A channel plays one clip at a time. The channels exist from the first frame; no operation fails
/// on a channel or a clip that is missing.
class SoundManagerBase : public framework::SingletonMono<SoundManagerBase> {
 public:
  int numberOfChannels = 2;
  /// That many of the highest channels take turns at PlayShortEffect.
  int numberOfShortEffectChannels = 0;
  bool isUseMixer = false;
  bool enableDebugButton = false;
  std::shared_ptr<MixerGroup> audioMixer;

  void OnStart() override;
  void InitSound();

  // Playback.

  virtual void SetSoundTime(int channelID, float timePos);
  /// With the mixer in use, the pitch is kept as the speed changes.
  virtual void SetSoundSpeed(int channelID, float speed);
  virtual void SetSoundOnAllChanels();
  virtual void SetSoundOffAllChanels();
  virtual void SetSoundOn(int chanel);
  virtual void SetSoundOff(int chanel);
  virtual void ResetSoundSpeed(int chanelID);
  virtual void PlaySoundAt(std::string_view clipName, int chanelID, float timePos,
                           bool isLoop = false);
  /// A one-shot plays over channel 0, whatever `chanelID` is.
  virtual void PlaySound(std::string_view clipName, int chanelID, bool isLoop = false,
                         float vol = 1, bool playOneShot = false);
  virtual void PlayShortEffect(std::string_view clipName);
  virtual void StopSound(int chanelID);
  virtual void StopAllSound();
  virtual void PauseSound(int chanelID);
  virtual void ResumeSound(int chanelID);
  virtual void ResumeSoundAt(int chanelID, float timePos);
  /// Slows the channel to half speed over `duration`, then puts its speed back.
  void DistordSound(int channelID, float duration);

  bool IsPlaying(int chanelID) const;
  /// Null for a missing channel.
  AudioSource* GetAudioSource(int channelID) const;
  float GetAudioLength(int channelID) const;
  float GetAudioLength(std::string_view clipName) const;

  // The registry.

  /// A null clip is registered too, and plays nothing.
  void LoadSound(std::string_view clipName, AudioClipPtr audioClip);
  void UnloadSound(std::string_view clipName);
  void UnloadAllSound(int soundID);
  void UnloadAudioClip(int channel);
  /// Also destroys the channel's clip: every name and channel that held it is left with none.
  void RemoveCachedSound(int channel);
  /// Stops channel 0, and destroys the clip of a source on the manager's own object.
  void RemoveCachedSound();

  // The caller runs these. A sound that cannot be loaded gives a null clip.
  Routine LoadSound_Local(std::string clipName, std::string path);
  Routine LoadSoundStreamingAsset(std::string url, std::function<void(AudioClipPtr)> callback);
  void LoadSoundFromURL(std::string_view /*clipName*/, std::string_view /*url*/) {}

  // Filters: a channel carries at most one of each kind, and a missing channel takes none.

  using FilterEnum = lumo::FilterEnum;
  using EchoParam = lumo::EchoParam;
  using ChorusParam = lumo::ChorusParam;
  using ReverbParam = lumo::ReverbParam;

  void ApplyLowpass(int channelId, float to);
  void ApplyHighpass(int channelId, float to);
  /// Held to 0..1.
  void ApplyDistortion(int channelId, float to);
  void ApplyEcho(int channelId, const EchoParam& to);
  void ApplyChorus(int channelId, const ChorusParam& to);
  /// The record's values stand as they are, whatever its preset says.
  void ApplyReverb(int channelId, ReverbParam to);
  void ApplyReverb(int channelId, AudioReverbPreset preset);
  void RemoveFilter(int channelId, FilterEnum filterEnum);
  void RemoveAllFilters(int channelId);
  /// Null when the channel has none of that kind, or there is no such channel.
  AudioFilter* GetFilter(int channelId, FilterEnum filterEnum) const;

  /// With enableDebugButton, buttons that set and remove each filter on channel 0.
  void OnOverlay() override;

 protected:
  static float LengthOf(const AudioClipPtr& clip) { return clip ? clip->Length() : 0; }

 private:
  // Each logs an error if the answer is no.
  bool CheckChannel(int channel) const;
  bool CheckClip(std::string_view clipName) const;

  AudioClipPtr FindClip(std::string_view clipName) const;
  /// The channel's filter of that kind, added if it has none; null for a missing channel.
  AudioFilter* ApplyFilter(int channelId, FilterEnum filterEnum);
  template <class Record>
  void ApplyFilter(int channelId, FilterEnum filterEnum, const Record& to);
  void SetMuteOrComplain(int channel, bool mute);
  void ApplySpeed(int channel, float speed);
  void DestroyClip(AudioSource& holder);

  std::map<int, Ref<AudioSource>> soundChannels;
  std::map<std::string, AudioClipPtr, std::less<>> soundClips;
  int lastShortEffectChannelPlayed = 0;
};

}  // namespace lumo
