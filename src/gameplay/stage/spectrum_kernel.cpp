/*
 * Keeps one static table of band levels, refilled each frame from the listener's spectrum, and
 * answers range-checked queries on it. Consumers reach the table and threshold without holding a
 * kernel, and both outlive the component. A new kernel clears the table, and the end of a run
 * resets both.
 */
#include "gameplay/stage/spectrum_kernel.h"

#include "audio/sound_manager.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/listener_spectrum.h"
#include "engine/core/run.h"
#include "engine/object/scene_object.h"

namespace lumo {

static_assert(SpectrumKernel::kBands == ListenerSpectrum::kBands);

std::array<float, SpectrumKernel::kBands> SpectrumKernel::spects{};
float SpectrumKernel::threshold = 3;

namespace {
const ResetAtEndOfRun kReset([] {
  SpectrumKernel::spects.fill(0);
  SpectrumKernel::threshold = 3;
});
}  // namespace

bool SpectrumKernel::Hits(int band, float sensibility) {
  // At a threshold of 3, a sensitivity of 0.15 is met by levels from 0.05 up.
  return band >= 0 && band < kBands && sensibility <= spects[static_cast<size_t>(band)] * threshold;
}

float SpectrumKernel::Band(int band) {
  return band >= 0 && band < kBands ? spects[static_cast<size_t>(band)] : 0;
}

SpectrumKernel::SpectrumKernel() : m_spectrum(std::make_unique<ListenerSpectrum>()) {
  spects.fill(0);
}

// Defined here because unique_ptr needs the complete ListenerSpectrum to delete it.
SpectrumKernel::~SpectrumKernel() = default;

void SpectrumKernel::InitSourceAudio(AudioClipPtr audioClip) {
  const Ref<SoundManager> sounds = SoundManager::Instance();
  if (!sounds) return;
  // Has to precede the move below, which gives audioClip away.
  sounds->LoadSound(kMenuClip, audioClip);
  if (AudioSource* source = Object().Get<AudioSource>()) {
    source->SetEnabled(false);
    source->SetClip(std::move(audioClip));
  }
  sounds->PlaySound(kMenuClip, SoundManager::kMusicChannel, true, 1);
}

void SpectrumKernel::OnFrame() { m_spectrum->Read(spects); }

int SpectrumKernel::FrameOrder() const { return -100; }

}  // namespace lumo
