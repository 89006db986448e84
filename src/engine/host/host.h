// One run of the game: it opens the folders, runs frames in their order, and tears everything down.
#pragma once

#include <functional>
#include <vector>

#include "engine/host/host_options.h"
#include "engine/render/draw_list.h"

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

  /// A render texture that this frame draws, and its list.
  struct Target {
    RenderTexturePtr texture;
    DrawList list;
  };

  /// Batches the render textures that the screen's list samples, those that they sample in turn,
  /// and those asked for, into m_targets[0, m_targetCount).
  void BatchRenderTextures();

  Teardown m_teardown;
  DrawList m_list, m_overlay;
  std::vector<Target> m_targets;
  size_t m_targetCount = 0;
  bool m_hasQuit = false;
};

}  // namespace lumo
