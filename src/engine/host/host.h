// One run of the game: it opens the folders, runs frames in their order, and tears everything down.
#pragma once

#include <functional>

#include "engine/host/host_options.h"
#include "engine/render/draw_list.h"
#include "engine/render/render_texture_schedule.h"

namespace lumo {

class Backend;
class Scene;

/// There is one host at a time. A constructor that cannot start throws one line saying why.
class Host {
 public:
  Host(const Host&) = delete;
  Host& operator=(const Host&) = delete;

  void Load(const std::function<void(Scene&)>& build);
  /// Runs the quit hooks and flushes the preferences, once. False if the flush failed.
  bool Quit();

  /// Gathers what the screen shows into a list, without rasterising it, less what nothing shows.
  const DrawList& BatchScreen();

 protected:
  explicit Host(const HostOptions& options);
  ~Host() = default;

  /// With no backend, nothing is drawn.
  void RunFrame(double seconds, Backend* backend);
  void Draw(Backend& backend);

 private:
  /// Ends the run even when a constructor throws.
  struct Teardown {
    ~Teardown();
  };

  Teardown m_teardown;
  DrawList m_list, m_overlay;
  RenderTextureSchedule m_textures;
  bool m_hasQuit = false;
};

}  // namespace lumo
