// Feeds an audio source from the first microphone, or from a fixed clip without one.
#pragma once

#include <memory>
#include <string>

#include "engine/audio/audio_clip.h"
#include "engine/object/component.h"

namespace lumo {

class AudioProcessor;
class AudioSource;
class MicrophoneRecording;
class SceneObject;

class AudioSourceMic : public Component {
 public:
  Ref<AudioSource> _audiosource;
  AudioClipPtr _audioClip;
  bool useMicrophone = false;
  std::string selectedDevice;
  /// Stands while the player has not yet allowed recording.
  Ref<SceneObject> dialog;

  void OnCreate() override;
  void OnStart() override;
  void OnOverlay() override;
  void OnDestroy() override;

 private:
  std::shared_ptr<MicrophoneRecording> m_recording;
  std::shared_ptr<AudioProcessor> m_live;
};

}  // namespace lumo
