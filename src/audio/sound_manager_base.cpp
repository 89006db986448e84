/*
 * Plays sounds on a fixed set of numbered channels, each an audio source on its own child object,
 * with clips looked up by name in a registry. Start-up builds the channels and empties the
 * registry, so clips have to be registered after it. To play, a call finds the source by number
 * and the clip by name, and does nothing when either is missing. Loads run as routines over
 * several frames and hand the clip to a callback. Mute, pause and speed belong to the channel,
 * whichever clip it holds.
 */
#include "audio/sound_manager_base.h"

#include "engine/animation/tween.h"
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/io/paths.h"
#include "engine/io/web_request.h"

namespace lumo {

namespace {

constexpr float kDistortedPitch = 0.5f;

// The string and the callback are taken by value because the routine outlives the call that made
// it, and both are needed after the last wait. The callback runs after a failed load too, with a
// null clip.
Routine LoadClip(std::string url, std::function<void(AudioClipPtr)> callback) {
  const WebRequestPtr request = WebRequest::Get(url, WebRequest::Content::AudioClip);
  while (!request->IsDone()) co_await NextFrame();
  if (callback) callback(request->GetAudioClip());
}

}  // namespace

void SoundManagerBase::OnStart() {
  lastShortEffectChannelPlayed = numberOfChannels - numberOfShortEffectChannels;
  InitSound();
}

void SoundManagerBase::InitSound() {
  soundChannels.clear();
  soundClips.clear();
  for (int channel = 0; channel < numberOfChannels; ++channel) {
    auto& source = Object().AddChild(fmt::format("Normal channel {0}", channel)).Add<AudioSource>();
    if (isUseMixer) source.SetOutputGroup(audioMixer);
    soundChannels[channel] = source;
  }
}

void SoundManagerBase::SetSoundTime(int channelID, float timePos) {
  AudioSource* source = GetAudioSource(channelID);
  // A time at or past the clip's end is dropped, not clamped: 12 on a 10-second clip changes
  // nothing. A channel without a clip has length 0, so no time from 0 up gets through.
  if (source && timePos < LengthOf(source->Clip())) source->SetTime(timePos);
}

void SoundManagerBase::SetSoundSpeed(int channelID, float speed) { ApplySpeed(channelID, speed); }
void SoundManagerBase::ResetSoundSpeed(int chanelID) { ApplySpeed(chanelID, 1); }

void SoundManagerBase::ApplySpeed(int channel, float speed) {
  AudioSource* source = GetAudioSource(channel);
  if (!source) return;
  source->SetPitch(speed);
  if (isUseMixer && source->OutputGroup()) {
    // The mixer's pitch is the inverse of the speed, so the two cancel out: speed 2 gives 0.5.
    // Zero and negative speeds have no usable inverse and leave it at 1.
    source->OutputGroup()->SetFloat(MixerGroup::kPitchParameter, speed > 0 ? 1 / speed : 1);
  }
}

// Clears the mute on every channel, including one that SetSoundOff muted on its own.
void SoundManagerBase::SetSoundOnAllChanels() {
  for (const auto& [channel, source] : soundChannels) source->SetMuted(false);
}

void SoundManagerBase::SetSoundOffAllChanels() {
  for (const auto& [channel, source] : soundChannels) source->SetMuted(true);
}

void SoundManagerBase::SetSoundOn(int chanel) { SetMuteOrComplain(chanel, false); }
void SoundManagerBase::SetSoundOff(int chanel) { SetMuteOrComplain(chanel, true); }

void SoundManagerBase::SetMuteOrComplain(int channel, bool mute) {
  AudioSource* source = GetAudioSource(channel);
  if (!source) return Log::Error("Sound chanel is invalid");
  source->SetMuted(mute);
}

void SoundManagerBase::PlaySoundAt(std::string_view clipName, int chanelID, float timePos,
                                   bool isLoop) {
  // The channel is checked before the `if`, so that a call with both a bad clip and a bad channel
  // logs both errors; a plain `||` would stop at the first.
  const bool hasChannel = CheckChannel(chanelID);
  if (!CheckClip(clipName) || !hasChannel) return;
  AudioSource& source = *GetAudioSource(chanelID);
  source.SetClip(FindClip(clipName));
  source.SetTime(timePos);
  source.SetLooping(isLoop);
  source.Play();
}

void SoundManagerBase::PlaySound(std::string_view clipName, int chanelID, bool isLoop, float vol,
                                 bool playOneShot) {
  // Unlike PlaySoundAt, this gives up without a log.
  AudioSource* source = GetAudioSource(playOneShot ? 0 : chanelID);
  if (!source || !soundClips.contains(clipName)) return;
  // A one-shot leaves the clip, loop flag and volume of channel 0 as they were, and ignores
  // `isLoop`. The ordinary path below overwrites all three, so a volume set earlier on the channel
  // lasts only until its next PlaySound.
  if (playOneShot) return source->PlayOneShot(FindClip(clipName), vol);
  source->SetClip(FindClip(clipName));
  source->SetLooping(isLoop);
  source->SetVolume(vol);
  source->Play();
}

// The cursor names the next channel to use and wraps before use, not after. With 8 channels, 3 of
// them for short effects, it goes 5, 6, 7, then 8 is turned back to 5. It advances only when the
// effect plays. The loop flag and volume are not set here, so the channel keeps what it had.
void SoundManagerBase::PlayShortEffect(std::string_view clipName) {
  int& cursor = lastShortEffectChannelPlayed;
  if (cursor >= numberOfChannels) cursor = numberOfChannels - numberOfShortEffectChannels;
  if (!CheckChannel(cursor) || !CheckClip(clipName)) return;
  AudioSource& source = *GetAudioSource(cursor++);
  source.SetClip(FindClip(clipName));
  source.Play();
}

void SoundManagerBase::StopSound(int chanelID) {
  AudioSource* source = GetAudioSource(chanelID);
  if (!source) return;
  source->Stop();
  // Speed belongs to the channel, so without this the next clip would start at the old one's
  // speed.
  ResetSoundSpeed(chanelID);
}

void SoundManagerBase::StopAllSound() {
  for (const auto& [channel, source] : soundChannels) StopSound(channel);
}

void SoundManagerBase::PauseSound(int chanelID) {
  if (AudioSource* source = GetAudioSource(chanelID)) source->Pause();
}

void SoundManagerBase::ResumeSound(int chanelID) {
  if (AudioSource* source = GetAudioSource(chanelID)) source->Play();
}

void SoundManagerBase::ResumeSoundAt(int chanelID, float timePos) {
  AudioSource* source = GetAudioSource(chanelID);
  if (!source) return;
  source->SetTime(timePos);
  source->Play();
}

void SoundManagerBase::DistordSound(int channelID, float duration) {
  AudioSource* source = GetAudioSource(channelID);
  if (!source) return;
  const float pitch = source->Pitch();
  // The pitch is set on the source directly, not through ApplySpeed, so the mixer does not make up
  // for it and the tone sinks with the speed.
  tween::Value(source, pitch, kDistortedPitch, duration, [source](float value) {
    source->SetPitch(value);
  }).OnComplete([source, pitch] { source->SetPitch(pitch); });
}

bool SoundManagerBase::IsPlaying(int chanelID) const {
  const AudioSource* source = GetAudioSource(chanelID);
  return source && source->IsPlaying();
}

AudioSource* SoundManagerBase::GetAudioSource(int channelID) const {
  const auto found = soundChannels.find(channelID);
  return found == soundChannels.end() ? nullptr : found->second.Get();
}

float SoundManagerBase::GetAudioLength(int channelID) const {
  const AudioSource* source = GetAudioSource(channelID);
  return source ? LengthOf(source->Clip()) : 0;
}

float SoundManagerBase::GetAudioLength(std::string_view clipName) const {
  return LengthOf(FindClip(clipName));
}

void SoundManagerBase::LoadSound(std::string_view clipName, AudioClipPtr audioClip) {
  soundClips[std::string(clipName)] = std::move(audioClip);
}

// Only the name is forgotten; a channel that already holds the clip keeps it.
void SoundManagerBase::UnloadSound(std::string_view clipName) {
  soundClips.erase(std::string(clipName));
}

void SoundManagerBase::UnloadAllSound(int /*soundID*/) { soundClips.clear(); }

// The reverse of UnloadSound: the channel lets go of the clip, while the registry keeps it under
// its name.
void SoundManagerBase::UnloadAudioClip(int channel) {
  instance()->StopSound(channel);
  if (AudioSource* source = GetAudioSource(channel)) source->SetClip(nullptr);
}

void SoundManagerBase::RemoveCachedSound(int channel) {
  instance()->StopSound(channel);
  if (AudioSource* source = GetAudioSource(channel)) DestroyClip(*source);
}

void SoundManagerBase::RemoveCachedSound() {
  instance()->StopSound(0);
  if (auto* source = Object().Get<AudioSource>()) DestroyClip(*source);
}

void SoundManagerBase::DestroyClip(AudioSource& holder) {
  // Taken before the holder is cleared, since the loops below need it to recognise the other users
  // of the clip.
  const AudioClipPtr doomed = holder.Clip();
  holder.SetClip(nullptr);
  for (auto& [name, clip] : soundClips) {
    // The name stays registered with a null clip, so CheckClip still accepts it and the sound
    // simply has nothing to play.
    if (clip == doomed) clip = nullptr;
  }
  for (const auto& [channel, source] : soundChannels) {
    if (source->Clip() == doomed) source->SetClip(nullptr);
  }
}

Routine SoundManagerBase::LoadSound_Local(std::string clipName, std::string path) {
  if (!text::Contains(path, "file://")) path = "file://" + path;
  return LoadClip(path, TiedTo(this, [this, clipName](AudioClipPtr clip) {
                    LoadSound(clipName, std::move(clip));
                  }));
}

// `url` is a path relative to the streaming folder. The clip goes to the callback alone; to play
// it by name, the callback has to pass it to LoadSound.
Routine SoundManagerBase::LoadSoundStreamingAsset(std::string url,
                                                  std::function<void(AudioClipPtr)> callback) {
  const std::string path = Paths::Streaming().string() + "/" + url;
  Log::Info("LoadSoundStreamingAsset:{}", path);
  return LoadClip(path, std::move(callback));
}

bool SoundManagerBase::CheckChannel(int channel) const {
  if (GetAudioSource(channel)) return true;
  Log::Error("doesnt contain channel ID: {0}", channel);
  return false;
}

bool SoundManagerBase::CheckClip(std::string_view clipName) const {
  if (soundClips.contains(clipName)) return true;
  Log::Error("doesnt contain clip name :{}", clipName);
  return false;
}

// Null means either an unknown name or a name registered with a null clip. Callers that must tell
// them apart ask `contains` or CheckClip first.
AudioClipPtr SoundManagerBase::FindClip(std::string_view clipName) const {
  const auto found = soundClips.find(clipName);
  return found == soundClips.end() ? nullptr : found->second;
}

}  // namespace lumo
