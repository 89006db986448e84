/*
 * Opens an SDL window, fits the game's picture into it and passes SDL's events to the InputFeed.
 * PollEvents drains the queue and then fits the picture to the window's present size. Mouse and
 * finger positions are first made fractions of the window, then screen points through ToScreen.
 * Keys go on as edit keys, the back key or lane keys.
 */
#include "engine/host/window.h"

#include <cstdlib>
#include <stdexcept>

#include <SDL.h>

#include "engine/core/log.h"
#include "engine/host/host_options.h"
#include "engine/host/input_feed.h"

namespace lumo {
namespace {

using Kind = InputFeed::Source::Kind;

constexpr Size kDesignSize = HostOptions::kDesignSize;
// Room for the title bar, which the display's usable bounds do not allow for.
constexpr int kFrameAllowance = 48;
constexpr int kUsualRefreshRate = 60;

// Scancodes name places on the keyboard, so the lanes stay under the same fingers in any layout.
// The edit keys below go by keycode, which is what the layout makes of a key.
constexpr std::pair<SDL_Scancode, LaneKey> kLaneKeys[] = {
    {SDL_SCANCODE_LEFT, LaneKey::Left}, {SDL_SCANCODE_DOWN, LaneKey::Down},
    {SDL_SCANCODE_UP, LaneKey::Up},     {SDL_SCANCODE_RIGHT, LaneKey::Right},
    {SDL_SCANCODE_D, LaneKey::Left},    {SDL_SCANCODE_F, LaneKey::Down},
    {SDL_SCANCODE_J, LaneKey::Up},      {SDL_SCANCODE_K, LaneKey::Right}};

constexpr std::pair<SDL_Keycode, EditKey> kEditKeys[] = {
    {SDLK_BACKSPACE, EditKey::Backspace}, {SDLK_DELETE, EditKey::Delete},
    {SDLK_LEFT, EditKey::Left},           {SDLK_RIGHT, EditKey::Right},
    {SDLK_HOME, EditKey::Home},           {SDLK_END, EditKey::End},
    {SDLK_RETURN, EditKey::Enter},        {SDLK_KP_ENTER, EditKey::Enter}};

bool IsSet(const char* variable) {
  const char* value = std::getenv(variable);
  // A variable that is set but empty counts as not set.
  return value && *value;
}

// Left to itself, SDL would settle for a window that nobody can see.
void ChooseVideoDrivers() {
  const bool x11 = IsSet("DISPLAY"), wayland = IsSet("WAYLAND_DISPLAY");
  // A driver named by the user stands, even when neither display variable is set.
  if (IsSet("SDL_VIDEODRIVER")) return;
  if (!x11 && !wayland) {
    throw std::runtime_error("there is no display: neither DISPLAY nor WAYLAND_DISPLAY is set");
  }
  // With both present, SDL tries X11 first and falls back to Wayland.
  SDL_SetHint(SDL_HINT_VIDEODRIVER, x11 && wayland ? "x11,wayland" : x11 ? "x11" : "wayland");
}

Size SizeThatFits() {
  SDL_Rect usable{};
  if (SDL_GetDisplayUsableBounds(0, &usable) != 0) return kDesignSize;
  // The height is kept between 240 and 960, and the width follows the design's shape. Usable
  // bounds 768 high leave 720, which gives a window of 405 x 720.
  const int height = std::clamp(usable.h - kFrameAllowance, kDesignSize.y / 4, kDesignSize.y);
  return {height * kDesignSize.x / kDesignSize.y, height};
}

SDL_Window* Open(Size size) {
  SDL_Window* window = SDL_CreateWindow(
      Application::ProductName().c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x,
      size.y, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN);
  if (!window) throw std::runtime_error(fmt::format("cannot open a window: {}", SDL_GetError()));
  return window;
}

}  // namespace

Window::Video::Video() {
  // The driver and the hints have to be chosen before the video subsystem starts, which is when
  // SDL picks its driver.
  ChooseVideoDrivers();
  // Leaves SIGINT and SIGTERM to their usual handling instead of having SDL turn them into quit
  // events.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  // Otherwise SDL would also send a touch as mouse events, and one finger would arrive as two
  // contacts.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  // The click that gives the window focus also reaches the game.
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    throw std::runtime_error(fmt::format("cannot use the display: {}", SDL_GetError()));
  }
}

Window::Video::~Video() { SDL_Quit(); }

Window::Window(std::optional<Size> size, SafeInsets safeArea)
    : m_window(Open(size.value_or(SizeThatFits())), SDL_DestroyWindow),
      m_backend(m_window.get()),
      m_safeArea(safeArea) {
  // The window was created hidden, so its minimum size is set before anyone sees it.
  SDL_SetWindowMinimumSize(m_window.get(), kDesignSize.x / 6, kDesignSize.y / 6);
  SDL_ShowWindow(m_window.get());
  FitScreen();
}

void Window::PollEvents() {
  // Off unless wanted, or an input method would swallow the lane keys.
  if (Input::IsTextEntry() != static_cast<bool>(SDL_IsTextInputActive())) {
    Input::IsTextEntry() ? SDL_StartTextInput() : SDL_StopTextInput();
  }
  for (SDL_Event event; SDL_PollEvent(&event);) Handle(event);
  // Fitting on every poll picks up a resize with no event of its own. Events handled just above
  // were still placed by the earlier fit.
  FitScreen();
}

int Window::RefreshRate() const {
  SDL_DisplayMode mode{};
  SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(m_window.get()), &mode);
  // The mode stays zeroed if SDL cannot tell, and SDL also gives 0 for an unknown rate; both
  // become 60.
  return mode.refresh_rate > 0 ? mode.refresh_rate : kUsualRefreshRate;
}

// A window wider than the design shows the game in its middle.
void Window::FitScreen() {
  const Size output = m_backend.OutputSize();
  // The division rounds up. An output of 1920 x 1080 gives 607.5, so the picture is 608 wide and
  // starts at 656. An output narrower than the design's shape is used at its full width.
  const int width = std::min(output.x, (output.y * kDesignSize.x - 1) / kDesignSize.y + 1);
  m_displayArea = {(output.x - width) / 2, 0, width, output.y};
  m_backend.SetDisplayArea(m_displayArea);
  Screen::SetDisplay({width, output.y}, m_safeArea);
}

void Window::Handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT:
      return Application::Quit();
    case SDL_WINDOWEVENT:
      // Asking for the flags on each window event, whichever it is, also clears this when the
      // window is restored.
      m_minimised = SDL_GetWindowFlags(m_window.get()) & SDL_WINDOW_MINIMIZED;
      // Releases may not arrive while the window is minimised, and a held finger would then stay
      // down.
      if (m_minimised) InputFeed::Current().CancelTouches();
      return;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
    case SDL_MOUSEMOTION:
      return HandleMouse(event);
    case SDL_MOUSEWHEEL:
      return InputFeed::Current().TurnWheel(event.wheel.preciseY);
    case SDL_FINGERDOWN:
    case SDL_FINGERUP:
    case SDL_FINGERMOTION:
      return HandleFinger(event);
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      return HandleKey(event.key);
    case SDL_TEXTINPUT:
      return InputFeed::Current().Type(event.text.text);
  }
}

void Window::HandleMouse(const SDL_Event& event) {
  const bool moved = event.type == SDL_MOUSEMOTION;
  const Vec2 pixel =
      moved ? Vec2(event.motion.x, event.motion.y) : Vec2(event.button.x, event.button.y);
  Size size(1);
  SDL_GetWindowSize(m_window.get(), &size.x, &size.y);
  // Mouse positions are in window units, which differ from output pixels on a high-density
  // display, so they are scaled as fractions. The half aims at the middle of a unit: 270 in a
  // window 540 wide, with an output of 1080, lands at 541.
  const Vec2 point = ToScreen((pixel + 0.5f) / Vec2(size));

  InputFeed& feed = InputFeed::Current();
  // Moving first updates the hover, and gives a held contact its final position before the release
  // below ends it.
  feed.Move({Kind::Mouse}, point);
  if (moved || event.button.button != SDL_BUTTON_LEFT) return;
  event.type == SDL_MOUSEBUTTONDOWN ? feed.Press({Kind::Mouse}, point)
                                    : feed.Release({Kind::Mouse});
}

void Window::HandleFinger(const SDL_Event& event) {
  // A touchpad reports fingers too, but they are not on the picture.
  if (SDL_GetTouchDeviceType(event.tfinger.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;
  InputFeed& feed = InputFeed::Current();
  const InputFeed::Source finger{Kind::Finger, event.tfinger.fingerId};
  const Vec2 point = ToScreen({event.tfinger.x, event.tfinger.y});
  // A lift goes through Move as well, so the contact ends where the finger left and not at its
  // last motion.
  event.type == SDL_FINGERDOWN ? feed.Press(finger, point) : feed.Move(finger, point);
  if (event.type == SDL_FINGERUP) feed.Release(finger);
}

void Window::HandleKey(const SDL_KeyboardEvent& event) {
  InputFeed& feed = InputFeed::Current();
  // The scancode tells the left arrow from D, which share a lane, so letting go of one leaves the
  // other's finger down.
  const InputFeed::Source source{Kind::Key, event.keysym.scancode};
  if (event.type == SDL_KEYUP) return feed.Release(source);

  // Edit keys come before the repeat check, so holding Backspace goes on deleting, while back and
  // the lanes act once for each press.
  for (const auto& [code, key] : kEditKeys) {
    if (code == event.keysym.sym) feed.PressEditKey(key);
  }
  if (event.repeat) return;
  if (event.keysym.sym == SDLK_ESCAPE || event.keysym.sym == SDLK_AC_BACK) feed.PressBack();
  for (const auto& [code, key] : kLaneKeys) {
    // The left arrow is in both tables. The feed takes it as an edit key during text entry and as
    // a lane key otherwise.
    if (code == event.keysym.scancode) feed.PressLaneKey(source, key);
  }
}

Vec2 Window::ToScreen(Vec2 fraction) const {
  // The bar on the left is taken off before the conversion. With the picture 608 wide from 656 in
  // an output of 1920, a fraction of 0.5 is 960 - 656 = 304, its middle. Points on the bars fall
  // outside the screen's width.
  return Screen::FromDisplay(fraction * Vec2(m_backend.OutputSize()) - Vec2(m_displayArea.x, 0));
}

}  // namespace lumo
