#include "app/check_screen_api.h"

#include <cmath>

#include "engine/core/log.h"
#include "engine/host/device.h"
#include "engine/host/screen.h"
#include "engine/io/preferences.h"

namespace lumo {
namespace {

constexpr const char* kHDGraphicOn = "HDGraphicOn";
/// A height this close to the default takes the default, for screens a few pixels off the usual.
constexpr int kHeightSnap = 3;

}  // namespace

bool CheckScreenAPI::Option::HDGraphicOn() const { return Preferences::GetInt(kHDGraphicOn) == 1; }

void CheckScreenAPI::Option::SetHDGraphicOn(bool on) {
  Preferences::SetInt(kHDGraphicOn, on ? 1 : 0);
  Preferences::Flush();
}

CheckScreenAPI::Option& CheckScreenAPI::option() {
  if (!_option) _option.emplace();
  return *_option;
}

void CheckScreenAPI::SettingEffect() {
  Log::Info("setting effect");
  try {
    const CheckScreenAPI& registered = Instance() ? *Instance() : *this;
    const DeviceInfo& device = Device::Info();
    const bool hd =
        device.maxTextureSize >= registered.MAX_TEXTURE_REQUIRE &&
        device.processorCount * device.processorFrequency >= registered.TOTAL_PROCESSOR_REQUIRE;
    option().SetHDGraphicOn(hd);
    if (option().HDGraphicOn()) {
      Log::Info("ResolutionHD");
      ResolutionHD();
    } else {
      Log::Info("ResolutionSD");
      ResolutionSD();
    }
  } catch (const std::exception& error) {
    Log::Error("Setting Effect Exception:{}", error.what());
  }
}

void CheckScreenAPI::CheckScreenReference(int maxWidth, int defaultHeight) {
  StartRoutine(CapResolution(maxWidth, defaultHeight));
}

std::optional<glm::ivec2> CheckScreenAPI::CappedResolution(glm::ivec2 screen, int maxWidth,
                                                           int defaultHeight) {
  if (maxWidth >= screen.x) return std::nullopt;
  const float exact =
      static_cast<float>(screen.y) * static_cast<float>(maxWidth) / static_cast<float>(screen.x);
  int height = static_cast<int>(std::nearbyint(exact));  // Halves go to even.
  if (std::abs(height - defaultHeight) <= kHeightSnap) height = defaultHeight;
  return glm::ivec2{maxWidth, height};
}

Routine CheckScreenAPI::CapResolution(int maxWidth, int defaultHeight) {
  const auto capped =
      CappedResolution({Screen::Width(), Screen::Height()}, maxWidth, defaultHeight);
  if (!capped) co_return;
  co_await EndOfFrame();
  Screen::SetResolution(capped->x, capped->y);
}

}  // namespace lumo
