/*
 * Keeps the main thread's view of a source and passes changes to its voice as commands that run
 * later, in order, on the rendering thread. Getters answer from the local copies, while IsPlaying
 * and Time also consult what the voice has reported. Until the voice catches up, the play and seek
 * numbers stop an old report from being taken for a new one.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/mixer.h"
#include "engine/audio/voice.h"

namespace lumo {

namespace {
constexpr float kMaxPitch = 3;
}  // namespace

AudioSource::AudioSource() : m_voice(std::make_shared<Voice>()) {}

template <class Change>
void AudioSource::Send(Change change) {
  // The command shares ownership of the voice, so it can still run after the source is gone.
  Mixer::Current().Post(
      [voice = m_voice, change = std::move(change)]() mutable { change(*voice); });
}

void AudioSource::SetClip(AudioClipPtr clip) {
  m_clip = std::move(clip);
  m_state = State::Stopped;
  Send([clip = m_clip](Voice& voice) mutable { voice.SwapClip(clip); });
  Seek(0);
}

// Resuming reuses the play number and a fresh start takes the next: after play 4, Play following
// Pause sends 4 again, and Play following Stop sends 5.
void AudioSource::Play() {
  if (!m_clip || !IsActiveAndEnabled()) return;
  // A clip that ended just as it was paused stays ended, rather than starting over on resuming.
  if (m_state != State::Paused && !IsPlaying()) ++m_playNumber;
  m_state = State::Playing;
  Send([number = m_playNumber](Voice& voice) { voice.Play(number); });
}

void AudioSource::Pause() {
  if (!IsPlaying()) return;
  m_state = State::Paused;
  Send([](Voice& voice) { voice.Pause(); });
}

void AudioSource::Stop() {
  m_state = State::Stopped;
  Send([none = Voice::OneShots()](Voice& voice) mutable {
    voice.Pause();
    voice.SwapOneShots(none);
  });
  Seek(0);
}

bool AudioSource::IsPlaying() const { return m_state == State::Playing && !HasEnded(); }

bool AudioSource::HasEnded() const { return m_voice->LastEndedPlay() == m_playNumber; }

void AudioSource::PlayOneShot(AudioClipPtr clip, float volume) {
  if (!clip || !IsActiveAndEnabled() || !std::isfinite(volume)) return;
  Playhead oneShot{
      .clip = std::move(clip), .gain = std::clamp(volume, 0.0f, 1.0f), .playing = true};
  Send([oneShot](Voice& voice) mutable { voice.PlayOneShot(oneShot); });
}

// Until the voice reports the latest seek, its target stands in, so a seek to 2 seconds reads as 2
// at once.
float AudioSource::Time() const {
  return static_cast<float>(m_voice->LastSeek() == m_seekNumber ? m_voice->Time() : m_seekTime);
}

void AudioSource::SetTime(float seconds) {
  if (m_clip && std::isfinite(seconds)) Seek(std::clamp(seconds, 0.0f, m_clip->Length()));
}

void AudioSource::Seek(double seconds) {
  // A clip that ended while paused would otherwise keep its old number on the next Play and stay
  // ended.
  if (HasEnded()) m_state = State::Stopped;
  m_seekTime = seconds;
  Send([seconds, number = ++m_seekNumber](Voice& voice) { voice.Seek(seconds, number); });
}

void AudioSource::SetVolume(float volume) {
  if (std::isfinite(volume)) m_volume = std::clamp(volume, 0.0f, 1.0f);
  SendControls();
}

void AudioSource::SetPitch(float pitch) {
  if (std::isfinite(pitch)) m_pitch = std::clamp(pitch, 0.0f, kMaxPitch);
  SendControls();
}

void AudioSource::SetMuted(bool muted) {
  m_muted = muted;
  SendControls();
}

void AudioSource::SetLooping(bool looping) {
  m_looping = looping;
  SendControls();
}

void AudioSource::SendControls() {
  // Muting sends 0 but leaves m_volume alone, so unmuting restores it.
  const Voice::Controls controls{m_muted ? 0 : m_volume, m_pitch, m_looping};
  Send([controls](Voice& voice) { voice.SetControls(controls); });
}

void AudioSource::SetOutputGroup(std::shared_ptr<MixerGroup> group) {
  m_group = std::move(group);
  Send([group = m_group](Voice& voice) mutable { voice.SwapGroup(group); });
}

void AudioSource::AddProcessor(std::shared_ptr<AudioProcessor> processor) {
  m_chain.push_back(std::move(processor));
  SendChain();
}

void AudioSource::RemoveProcessor(const AudioProcessor& processor) {
  // Drops every link to this processor, also when it was added twice.
  std::erase_if(m_chain, [&](const auto& link) { return link.get() == &processor; });
  SendChain();
}

void AudioSource::SendChain() {
  Send([chain = m_chain](Voice& voice) mutable { voice.SwapChain(chain); });
}

void AudioSource::OnEnable() {
  Mixer::Current().Add(m_voice);
  if (playOnCreate) Play();
}

void AudioSource::OnDisable() {
  // Commands keep their order, so the voice is stopped and rewound before it leaves the mix.
  Stop();
  Mixer::Current().Remove(m_voice);
}

}  // namespace lumo
