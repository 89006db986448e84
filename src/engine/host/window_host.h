// A host in a resizable portrait window, with the real clock and the real audio device.
#pragma once

#include <memory>

#include "engine/host/host.h"

namespace lumo {

class AudioDevice;
class Window;

class WindowHost final : public Host {
 public:
  explicit WindowHost(const HostOptions& options);
  ~WindowHost();

  /// Runs frames until the game quits, the window is closed, or SIGINT or SIGTERM arrives.
  void Run();

 private:
  void WaitForNextFrame(double frameStart);

  std::unique_ptr<Window> m_window;
  std::unique_ptr<AudioDevice> m_audio;
};

}  // namespace lumo
