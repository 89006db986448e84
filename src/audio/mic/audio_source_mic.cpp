/*
 * Picks the source's sound once, at creation: the fixed clip, or a live recording played through a
 * processor. OnStart adds a dialog object if recording is not yet permitted, and OnOverlay shows a
 * notice until it is, then removes the object.
 */
#include "audio/mic/audio_source_mic.h"

#include "engine/audio/audio_source.h"
#include "engine/audio/microphone.h"
#include "engine/object/scene.h"
#include "engine/object/scene_object.h"
#include "engine/ui/overlay.h"

namespace lumo {

void AudioSourceMic::OnCreate() {
  if (!_audiosource) return;
  if (!useMicrophone) {
    _audiosource->SetClip(_audioClip);
    return;
  }
  const std::vector<std::string> devices = Microphone::Devices();
  // The fixed clip serves only when useMicrophone is off; with no device the source is left
  // untouched.
  if (devices.empty()) return;
  selectedDevice = devices.front();
  m_recording = Microphone::Start(selectedDevice, true, 10, 44100);
  if (!m_recording) return;
  // The source plays the recording as it arrives, looping over its ten seconds.
  _audiosource->SetClip(nullptr);
  _audiosource->SetLooping(true);
  _audiosource->AddProcessor(m_live = m_recording->LivePlayer());
  _audiosource->Play();
}

void AudioSourceMic::OnStart() {
  if (!Microphone::HasUserAuthorizedPermission()) dialog = Scene::Current().AddRoot("Permission");
}

void AudioSourceMic::OnOverlay() {
  if (!dialog) return;
  if (Microphone::HasUserAuthorizedPermission()) {
    dialog->Destroy();
    dialog = {};
    return;
  }
  ui::Overlay::Box({20, 20, 300, 80}, "This game records from your microphone to play it back.");
}

void AudioSourceMic::OnDestroy() {
  // The processor leaves the source before the recording that feeds it is ended.
  if (m_live && _audiosource) _audiosource->RemoveProcessor(*m_live);
  if (m_recording) Microphone::End(selectedDevice);
}

}  // namespace lumo
