// The desktop window: it keeps the screen fitted to itself, and feeds its events to the input.
#pragma once

#include "engine/host/screen.h"
#include "engine/render/sdl_backend.h"

union SDL_Event;
struct SDL_KeyboardEvent;

namespace lumo {

class Window {
 public:
  /// Throws if there is no display.
  Window(std::optional<Size> size, SafeInsets safeArea);

  void PollEvents();
  bool IsMinimised() const { return m_minimised; }
  int RefreshRate() const;
  SdlBackend& GetBackend() { return m_backend; }

 private:
  struct Video {
    Video();
    ~Video();
  };

  void FitScreen();
  void Handle(const SDL_Event& event);
  void HandleMouse(const SDL_Event& event);
  void HandleFinger(const SDL_Event& event);
  void HandleKey(const SDL_KeyboardEvent& event);
  /// From a fraction of the window, from its top left.
  Vec2 ToScreen(Vec2 fraction) const;

  Video m_video;
  std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> m_window;
  SdlBackend m_backend;
  SafeInsets m_safeArea;
  PixelRect m_displayArea;
  bool m_minimised = false;
};

}  // namespace lumo
