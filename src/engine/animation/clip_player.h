// Plays named clips on request, with no state machine.
#pragma once

#include <map>
#include <string>

#include "engine/animation/clip_driver.h"

namespace lumo {

class ClipPlayer : public ClipDriver {
 public:
  /// The name of the clip that Play() without a name plays.
  std::string defaultClip;
  bool playOnEnable = false;

  void AddClip(const std::string& name, ClipPtr clip);

  /// Plays from the start. False if there is no such clip.
  bool Play(const std::string& name);
  bool Play() { return Play(defaultClip); }
  /// Leaves the objects as they stand.
  void Stop() { m_playing = false; }
  /// Shows the start of the last clip played.
  void Rewind();
  bool IsPlaying() const { return m_playing; }
  bool IsPlaying(const std::string& name) const { return m_playing && m_current == name; }

  void OnEnable() override;
  void OnDisable() override;

 private:
  void Step(float seconds) override;

  std::map<std::string, ClipPtr> m_clips;
  std::string m_current;
  bool m_playing = false;
};

}  // namespace lumo
