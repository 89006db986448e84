// The audio thread's side of a source: playheads, then processors, group pitch, and volume.
#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/audio/audio_processor.h"
#include "engine/audio/mixer_group.h"
#include "engine/audio/pitch_shifter.h"
#include "engine/audio/playhead.h"

namespace lumo {

/// Its source changes it only through the mixer's commands. Whatever is passed by reference is
/// swapped with what the voice held, so that nothing is freed on the audio thread.
class Voice {
 public:
  static constexpr size_t kMaxOneShots = 8;

  using Chain = std::vector<std::shared_ptr<AudioProcessor>>;
  using OneShots = std::array<Playhead, kMaxOneShots>;
  struct Controls {
    float gain = 1;
    float pitch = 1;
    bool looping = false;
  };

  void SetControls(Controls controls) { m_controls = controls; }
  void SwapClip(AudioClipPtr& clip);
  void SwapChain(Chain& chain) { m_chain.swap(chain); }
  void SwapGroup(std::shared_ptr<MixerGroup>& group) { m_group.swap(group); }
  void SwapOneShots(OneShots& oneShots) { m_oneShots.swap(oneShots); }

  /// Does nothing if the play of that number has already reached its end.
  void Play(uint64_t number);
  void Pause() { m_main.playing = false; }
  void Seek(double seconds, uint64_t number);
  /// Takes a free playhead, or else cuts the one that has played longest.
  void PlayOneShot(Playhead& oneShot);

  /// `scratch` is as long as `output`.
  void AddTo(std::span<float> output, std::span<float> scratch);

  // Reports, for any thread.
  double Time() const { return m_time; }
  uint64_t LastSeek() const { return m_lastSeek; }
  uint64_t LastEndedPlay() const { return m_lastEndedPlay; }

 private:
  bool IsSounding() const;
  void ReadClips(std::span<float> block);
  void RunChain(std::span<float> block);

  Playhead m_main;
  OneShots m_oneShots;
  Chain m_chain;
  std::shared_ptr<MixerGroup> m_group;
  PitchShifter m_shifter;
  Controls m_controls;
  float m_gain = 1;
  bool m_wasSounding = false;
  uint64_t m_play = 0;

  std::atomic<double> m_time = 0;
  std::atomic<uint64_t> m_lastSeek = 0;
  std::atomic<uint64_t> m_lastEndedPlay = 0;
};

}  // namespace lumo
