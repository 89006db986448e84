/*
 * Draws one button that starts a recording and, while one runs, stops it and plays it back.
 * OnStart has to find a device and settle the rate first; otherwise micConnected stays false and
 * the overlay shows only a red label. The microphone itself is asked on each pass whether it is
 * recording, so no flag here can fall out of step.
 */
#include "audio/mic/microphone_capture.h"

#include "engine/audio/audio_source.h"
#include "engine/audio/microphone.h"
#include "engine/core/log.h"
#include "engine/host/screen.h"
#include "engine/object/scene_object.h"
#include "engine/ui/overlay.h"

namespace lumo {

bool MicrophoneCapture::IsRecording() const { return Microphone::IsRecording(""); }

void MicrophoneCapture::OnStart() {
  if (Microphone::Devices().empty()) {
    Log::Warning("{}", kNotConnected);
    return;
  }
  micConnected = true;
  // maxFreq is read here because each recording started from the button uses it as its rate.
  Microphone::GetDeviceCaps("", minFreq, maxFreq);
  // 0 and 0: the device takes any rate.
  if (minFreq == 0 && maxFreq == 0) maxFreq = 44100;
  if (AudioSource* source = Object().Get<AudioSource>()) goAudioSource = *source;
}

void MicrophoneCapture::OnOverlay() {
  const int w = Screen::Width() / 2;
  const int h = Screen::Height() / 2;
  const Rect button{static_cast<float>(w - 100), static_cast<float>(h + 125), 250, 50};
  if (!micConnected) {
    ui::Overlay::Label(button, kNotConnected, {.color = {1, 0, 0, 1}});
    return;
  }
  if (!IsRecording()) {
    if (ui::Overlay::Button(button, "Click to record"))
      m_recording = Microphone::Start("", true, 20, maxFreq);
    return;
  }
  if (ui::Overlay::Button(button, "Stop and Play!")) {
    Microphone::End("");
    // Without an audio source on the object, the recording still stops but nothing is played.
    if (goAudioSource && m_recording) {
      goAudioSource->SetClip(m_recording->ToClip());
      goAudioSource->Play();
    }
    return;
  }
  ui::Overlay::Label({static_cast<float>(w - 130), static_cast<float>(h + 190), 350, 50},
                     "<< Recording in progress - Talk to the microphone! >>");
}

}  // namespace lumo
