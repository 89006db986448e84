// Decides once whether the device gets HD graphics, keeps that as a preference, and caps the
// render resolution to a width while keeping the screen's shape.
#pragma once

#include <optional>

#include "app/singleton_mono.h"

namespace lumo {

class CheckScreenAPI : public SingletonMono<CheckScreenAPI> {
 public:
  /// The stored choice of HD graphics.
  class Option {
   public:
    bool HDGraphicOn() const;
    /// Flushes the preferences at once.
    void SetHDGraphicOn(bool on);
  };

  int HD_WIDTH = 720, HD_HEIGHT = 1280;
  int SD_WIDTH = 720, SD_HEIGHT = 1280;
  /// Processor count times its frequency in MHz.
  int TOTAL_PROCESSOR_REQUIRE = 5000;
  /// Pixels.
  int MAX_TEXTURE_REQUIRE = 2048;

  Option& option();

  void SettingEffect();
  void ResolutionHD() { CheckScreenReference(HD_WIDTH, HD_HEIGHT); }
  void ResolutionSD() { CheckScreenReference(SD_WIDTH, SD_HEIGHT); }
  void CheckScreenReference(int maxWidth, int defaultHeight);

  /// The resolution that the cap gives a screen of that size, or none when it is narrow enough.
  static std::optional<glm::ivec2> CappedResolution(glm::ivec2 screen, int maxWidth,
                                                    int defaultHeight);

 private:
  Routine CapResolution(int maxWidth, int defaultHeight);

  std::optional<Option> _option;
};

}  // namespace lumo
