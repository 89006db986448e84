#include "engine/host/window_host.h"

#include <atomic>
#include <chrono>
#include <csignal>
#include <random>
#include <thread>
#include <utility>

#include "engine/audio/audio_device.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/host/window.h"

namespace lumo {
namespace {

constexpr int kMinimisedFrameRate = 20;
// Frames are let go a little early, so that where there is vertical sync it sets the pace.
constexpr double kPaceMargin = 0.96;

std::atomic<bool> stopRequested = false;
// SIGUSR1 asks for the count of frames shown, in the log, for measuring from outside.
std::atomic<bool> countRequested = false;

}  // namespace

WindowHost::WindowHost(const HostOptions& options) : Host(options) {
  for (int signal : {SIGINT, SIGTERM}) std::signal(signal, [](int) { stopRequested = true; });
  std::signal(SIGUSR1, [](int) { countRequested = true; });
  Application::AttachWindow();
  Random::Seed(std::random_device()());
  m_window = std::make_unique<Window>(options.size, options.safeArea);
  m_audio = std::make_unique<AudioDevice>();
}

WindowHost::~WindowHost() = default;

void WindowHost::Run() {
  double previous = MonotonicSeconds();
  while (!stopRequested && !Application::IsQuitting()) {
    m_window->PollEvents();
    const double now = MonotonicSeconds();
    const bool shown = !m_window->IsMinimised();
    RunFrame(now - std::exchange(previous, now), shown ? &m_window->GetBackend() : nullptr);
    if (shown) m_window->GetBackend().Present();
    if (Time::RealFrameCount() == 1) Log::Info("The first frame is shown");
    if (countRequested.exchange(false)) Log::Info("Frames shown: {}", Time::RealFrameCount());

    // Changed only now, because the time that this frame covered passed in the old state.
    Application::SetPaused(PauseReason::Background, !shown);
    WaitForNextFrame(now);
  }
}

void WindowHost::WaitForNextFrame(double frameStart) {
  int rate = Application::TargetFrameRate();
  if (rate <= 0) rate = m_window->RefreshRate();
  if (m_window->IsMinimised()) rate = kMinimisedFrameRate;
  const double left = frameStart + kPaceMargin / rate - MonotonicSeconds();
  std::this_thread::sleep_for(std::chrono::duration<double>(left));
}

}  // namespace lumo
