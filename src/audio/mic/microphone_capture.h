// An on-screen tester that records from the default microphone and plays the recording back.
#pragma once

#include <memory>

#include "engine/object/component.h"

namespace lumo {

class AudioSource;
class MicrophoneRecording;

class MicrophoneCapture : public Component {
 public:
  static constexpr std::string_view kNotConnected = "Microphone not connected!";

  bool micConnected = false;
  int minFreq = 0;
  int maxFreq = 0;
  Ref<AudioSource> goAudioSource;

  bool IsRecording() const;

  void OnStart() override;
  void OnOverlay() override;

 private:
  std::shared_ptr<MicrophoneRecording> m_recording;
};

}  // namespace lumo
