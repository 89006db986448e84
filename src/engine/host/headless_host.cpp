#include "engine/host/headless_host.h"

#include <chrono>
#include <thread>

#include "engine/audio/mixer.h"
#include "engine/core/time.h"
#include "engine/io/background.h"
#include "engine/render/software_backend.h"

namespace lumo {

void HeadlessHost::Frame(double seconds) {
  Background::Finish();
  if (Background::IsHttpInFlight() && !Application::IsPaused()) {
    std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
  }
  // The game runs at the end of a frame's time, so what it starts is heard from there on.
  MixAudio(seconds);
  RunFrame(seconds, nullptr);
}

Bitmap HeadlessHost::Screenshot() {
  SoftwareBackend backend(Screen::DisplaySize());
  Draw(backend);
  return backend.Display();
}

void HeadlessHost::MixAudio(double seconds) {
  const int64_t due = std::llround((Time::Real() + seconds) * Mixer::kSampleRate);
  m_audio.resize((due - m_mixedFrames) * Mixer::kChannels);
  Mixer::Current().Render(m_audio);
  m_mixedFrames = due;
}

}  // namespace lumo
