// Runs the real scene on the headless host, stepped by hand, and acts on it as a player would.
#pragma once

#include <memory>
#include <stdexcept>

#include "drive/drive_options.h"
#include "engine/core/json.h"
#include "engine/host/headless_host.h"
#include "engine/host/input.h"

namespace lumo {

/// What was asked of the driver cannot be done.
struct DriveError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

/// Points and rectangles are pixels from the top left. Input is delivered in the next frame.
class Driver {
 public:
  struct Widget {
    std::string name, text;
    Rect rect;
    bool interactable = false;
  };
  enum class Exit { Quit, Kill };

  explicit Driver(DriveOptions options = {});
  Driver(const Driver&) = delete;
  ~Driver();

  /// Ends the run and starts another on the same data folder, that many seconds later by the
  /// calendar. A killed run gets no quit hooks and no flush.
  void Relaunch(double secondsLater = 0, Exit exit = Exit::Quit);
  /// False if the preferences could not be saved.
  bool Quit() { return m_host->Quit(); }
  void Pause() { Application::SetPaused(PauseReason::Background, true); }
  void Resume() { Application::SetPaused(PauseReason::Background, false); }

  void Frame() { Frame(1.0 / m_options.fps); }
  void Frame(double seconds);
  /// That many seconds of frames, rounded, and at least one.
  void Step(double seconds);
  /// Throws if the screen is not shown in time.
  void Wait(std::string_view screen, double seconds = 60);
  /// False if the condition does not come to hold in time.
  bool StepUntil(const std::function<bool()>& condition, double seconds = 60);

  /// Taps the visible object of that name, counted from the top, and runs the frames that takes.
  /// Throws if it is missing, covered or not interactable.
  void Click(std::string_view name, int index = 0);
  void TouchDown(int finger, Vec2 point);
  void TouchMove(int finger, Vec2 point);
  void TouchUp(int finger, Vec2 point);
  void KeyDown(LaneKey key);
  void KeyUp(LaneKey key);
  void Back();
  void Type(std::string_view text);

  Bitmap Screenshot() { return m_host->Screenshot(); }
  void Shot(const std::filesystem::path& file);
  /// Each visible text and button, in drawing order.
  std::vector<Widget> Widgets() const;
  Json State() const;
  /// Everything mixed since launch, if it is recorded: interleaved stereo at 48 kHz.
  const std::vector<float>& Audio() const { return m_audio; }

  const std::filesystem::path& DataDir() const { return m_options.host.dataDir; }
  HeadlessHost& GetHost() { return *m_host; }

 private:
  /// A temporary data folder, removed with the driver.
  struct Scratch {
    std::filesystem::path folder;
    ~Scratch();
  };

  void Launch();

  DriveOptions m_options;
  Scratch m_scratch;
  std::unique_ptr<HeadlessHost> m_host;
  std::vector<float> m_audio;
};

}  // namespace lumo
