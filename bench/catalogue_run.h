// One launch of the game at its main menu, from which shipped songs are played one after another,
// by autoplay on Hard, as a player would open them from the catalogue.
#pragma once

#include <functional>
#include <vector>

#include "content/tables/level_table.h"
#include "support/song.h"

namespace lumo {

class CatalogueRun {
 public:
  static constexpr double kFrame = 1.0 / 60;

  /// How the opening of a song went, from the tap in the catalogue until its HUD shows.
  struct Opening {
    bool opened = false;
    int frames = 0;
    /// What a device at 60 frames a second would take: no frame is shorter than its vsync.
    double pacedMs = 0;
    /// The most that one frame's update plus batching took, not counting the loaders' work.
    double worstUpdateMs = 0;
    /// What the loaders took on their worker threads, which the headless host waits for.
    double backgroundMs = 0;
  };

  /// On a display of that size in pixels, or of the design size.
  explicit CatalogueRun(std::optional<glm::ivec2> size = {});

  /// Whether the menu was reached at launch.
  bool IsReady() const { return m_ready; }
  /// Every shipped level but the tutorial, in the table's order.
  static std::vector<const LevelDataVXLData*> Levels();
  /// The level whose chart has the most notes a second.
  static const LevelDataVXLData& Densest();

  Song& GetSong() { return m_song; }

  /// Opens the level from the menu.
  Opening Open(const LevelDataVXLData& level);
  /// Plays the opened song through to its results, passing each frame's update plus batching, in
  /// milliseconds. False if the results did not show.
  bool PlayToResults(const std::function<void(double)>& onFrame = {});
  /// From the results back to the menu.
  bool ReturnHome();
  /// From the opened song back to the menu, by way of its pause screen.
  bool LeaveSong();

 private:
  /// Returns the frame's update plus batching, in milliseconds.
  double TimedFrame(double* backgroundMs = nullptr);
  bool FramesUntil(const std::function<bool()>& holds, double seconds);

  Song m_song;
  bool m_ready = false;
};

}  // namespace lumo
