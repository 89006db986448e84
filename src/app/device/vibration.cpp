#include "app/device/vibration.h"

#include "app/device/platform_utils.h"
#include "engine/core/run.h"
#include "engine/host/device.h"
#include "services/android_classes.h"

namespace lumo::framework {
namespace {

bool enabled = true;
const ResetAtEndOfRun kReset([] { enabled = true; });

constexpr const char* kVibrator = "android.os.Vibrator";

bool Active() { return enabled && PlatformUtils::IsAndroid(); }

}  // namespace

void Vibration::Vibrate(int64_t milliseconds) {
  if (Active()) AndroidClasses::Current().Call(kVibrator, "vibrate", {Json(milliseconds)});
}

void Vibration::Vibrate(const std::vector<int64_t>& pattern, int repeat) {
  if (!Active()) return;
  Json::Array steps;
  for (const int64_t step : pattern) steps.emplace_back(step);
  AndroidClasses::Current().Call(kVibrator, "vibrate", {Json(std::move(steps)), Json(repeat)});
}

void Vibration::Vibrate() {
  if (Active()) Device::Vibrate();
}

void Vibration::Cancel() {
  if (PlatformUtils::IsAndroid()) AndroidClasses::Current().Call(kVibrator, "cancel");
}

bool Vibration::HasVibrator() {
  if (!PlatformUtils::IsAndroid()) return false;
  AndroidClasses& classes = AndroidClasses::Current();
  if (!classes.Call("android.content.Context", "VIBRATOR_SERVICE")) return false;
  const auto answer = classes.Call(kVibrator, "hasVibrator");
  return answer && answer->IsBool() && answer->AsBool();
}

bool Vibration::IsEnable() { return enabled; }
void Vibration::SetEnable() { enabled = true; }
void Vibration::SetDisable() { enabled = false; }

}  // namespace lumo::framework
