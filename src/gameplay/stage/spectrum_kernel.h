// Samples the loudness of what the listener hears into one table of bands, every frame, for the
// stage dressing that pulses with the music.
#pragma once

#include <array>
#include <string_view>

#include "engine/audio/audio_clip.h"
#include "engine/object/component.h"

namespace lumo {

class ListenerSpectrum;

class SpectrumKernel final : public Component {
 public:
  static constexpr int kBands = 64;
  /// Band magnitudes, lowest frequency first. All zero until a kernel samples.
  static std::array<float, kBands> spects;
  /// How much a band is boosted before it is compared with a consumer's sensitivity.
  static float threshold;

  /// Whether `band` is loud enough for a consumer of that sensitivity this frame. A band out of
  /// range never is.
  static bool Hits(int band, float sensibility);
  static float Band(int band);

  /// The name the clip of InitSourceAudio is registered under.
  static constexpr std::string_view kMenuClip = "MAINMENU";

  SpectrumKernel();
  ~SpectrumKernel() override;

  /// Plays `audioClip` as the music, looped, so that a scene of its own can pulse to it. The
  /// kernel's own source, if any, keeps the clip but stays silent.
  void InitSourceAudio(AudioClipPtr audioClip);

  void OnFrame() override;
  /// Before the consumers, so that they see this frame's bands.
  int FrameOrder() const override;

 private:
  std::unique_ptr<ListenerSpectrum> m_spectrum;
};

}  // namespace lumo
