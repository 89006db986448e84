// A host with no window and no audio device, whose clock is stepped by hand.
#pragma once

#include <span>
#include <vector>

#include "engine/host/host.h"

namespace lumo {

/// Events go in through InputFeed. The same steps give the same run.
class HeadlessHost final : public Host {
 public:
  explicit HeadlessHost(const HostOptions& options) : Host(options) {}

  /// Local files finish loading first. While an HTTP request is in flight, it takes real time.
  void Frame(double seconds);
  /// What was mixed over the last frame: interleaved stereo.
  std::span<const float> FrameAudio() const { return m_audio; }

  /// Rasterises the scene as it stands, at the display's size.
  Bitmap Screenshot();
  /// Draws the scene as it stands through that backend, as a window's frame does.
  void DrawWith(Backend& backend) { Draw(backend); }

 private:
  void MixAudio(double seconds);

  std::vector<float> m_audio;
  int64_t m_mixedFrames = 0;
};

}  // namespace lumo
