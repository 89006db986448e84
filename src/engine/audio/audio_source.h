// Plays one clip at a time, and one-shots over it.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_processor.h"
#include "engine/audio/mixer_group.h"
#include "engine/object/component.h"

namespace lumo {

class Voice;

/// It sounds only while active and enabled. A value that is not finite is ignored.
class AudioSource : public Component {
 public:
  AudioSource();

  /// Plays the clip whenever the source is enabled.
  bool playOnCreate = false;

  const AudioClipPtr& Clip() const { return m_clip; }
  /// Stops the clip that was there. Null is allowed, and plays nothing.
  void SetClip(AudioClipPtr clip);

  /// Plays on from the current position: the start, unless paused or moved by SetTime.
  void Play();
  void Pause();
  /// Rewinds, and ends the one-shots too.
  void Stop();
  bool IsPlaying() const;
  /// Leaves the source's own clip alone. `volume` multiplies the source's.
  void PlayOneShot(AudioClipPtr clip, float volume = 1);

  /// The position in the clip, in seconds.
  float Time() const;
  void SetTime(float seconds);

  /// From 0 to 1.
  float Volume() const { return m_volume; }
  void SetVolume(float volume);
  /// The playback rate, from 0 (held, and silent) to 3.
  float Pitch() const { return m_pitch; }
  void SetPitch(float pitch);
  bool IsMuted() const { return m_muted; }
  void SetMuted(bool muted);
  bool IsLooping() const { return m_looping; }
  void SetLooping(bool looping);

  const std::shared_ptr<MixerGroup>& OutputGroup() const { return m_group; }
  void SetOutputGroup(std::shared_ptr<MixerGroup> group);
  /// Processors run in the order they were added.
  void AddProcessor(std::shared_ptr<AudioProcessor> processor);
  void RemoveProcessor(const AudioProcessor& processor);

  void OnEnable() override;
  void OnDisable() override;

 private:
  enum class State { Stopped, Playing, Paused };

  template <class Change>
  void Send(Change change);
  void SendControls();
  void SendChain();
  void Seek(double seconds);
  bool HasEnded() const;

  std::shared_ptr<Voice> m_voice;
  AudioClipPtr m_clip;
  std::shared_ptr<MixerGroup> m_group;
  std::vector<std::shared_ptr<AudioProcessor>> m_chain;
  State m_state = State::Stopped;
  float m_volume = 1;
  float m_pitch = 1;
  bool m_muted = false;
  bool m_looping = false;
  // Plays and seeks are numbered, to tell whether the voice's reports have caught up with them.
  uint64_t m_playNumber = 0;
  uint64_t m_seekNumber = 0;
  double m_seekTime = 0;
};

}  // namespace lumo
