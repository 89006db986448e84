/*
 * Keeps clips by name and runs the chosen one through the driver until it ends or is stopped.
 */
#include "engine/animation/clip_player.h"

namespace lumo {

void ClipPlayer::AddClip(const std::string& name, ClipPtr clip) { m_clips[name] = std::move(clip); }

bool ClipPlayer::Play(const std::string& name) {
  const auto found = m_clips.find(name);
  if (found == m_clips.end()) return false;
  m_current = name;
  m_playing = true;
  Begin(found->second);
  return true;
}

void ClipPlayer::Rewind() {
  // m_playing is left alone, so a stopped player shows the first pose and stays stopped.
  if (const auto found = m_clips.find(m_current); found != m_clips.end()) Begin(found->second);
}

void ClipPlayer::OnEnable() {
  ClipDriver::OnEnable();
  if (playOnEnable) Play();
}

void ClipPlayer::OnDisable() {
  ClipDriver::OnDisable();
  // Without this, enabling again would resume the clip.
  Stop();
}

void ClipPlayer::Step(float seconds) {
  if (m_playing && !Advance(seconds)) Stop();
}

}  // namespace lumo
