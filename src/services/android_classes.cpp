/*
 * Answers calls to Android classes from a table of C++ functions keyed by class and method name.
 * The constructor enters the vibrator's methods, other code adds its own through Register, and
 * Call looks them up.
 */
#include "services/android_classes.h"

#include "engine/core/log.h"
#include "engine/core/run.h"
#include "engine/host/device.h"

namespace lumo {

// The constructor is private, so PerRun cannot build the object directly. A class local to this
// friend function shares its access, which lets Holder do it.
AndroidClasses& PerRunAndroidClasses() {
  struct Holder {
    AndroidClasses classes;
  };
  return PerRun<Holder>().classes;
}

AndroidClasses& AndroidClasses::Current() { return PerRunAndroidClasses(); }

/// The platform classes that the game reaches: the vibrator service behind the current activity.
AndroidClasses::AndroidClasses() {
  Register("android.content.Context", "VIBRATOR_SERVICE",
           [](const Json::Array&) { return Json("vibrator"); });
  Register("android.os.Vibrator", "hasVibrator",
           [](const Json::Array&) { return Json(Device::Info().supportsVibration); });
  Register("android.os.Vibrator", "vibrate", [](const Json::Array& arguments) {
    // Takes one duration or a pattern. A pattern's steps are summed, pauses included, so [0, 100,
    // 50, 200] vibrates for 350.
    int64_t milliseconds = 0;
    if (!arguments.empty() && arguments[0].IsInt()) milliseconds = arguments[0].AsInt();
    if (!arguments.empty() && arguments[0].IsArray()) {
      for (const Json& step : arguments[0].AsArray()) {
        if (step.IsInt()) milliseconds += step.AsInt();
      }
    }
    Device::Vibrate(milliseconds);
    return Json();
  });
  Register("android.os.Vibrator", "cancel", [](const Json::Array&) { return Json(); });
}

void AndroidClasses::Register(const std::string& className, const std::string& method,
                              Method body) {
  // Registering the same pair again replaces the earlier body.
  m_methods[{className, method}] = std::move(body);
}

std::optional<Json> AndroidClasses::Call(const std::string& className, const std::string& method,
                                         const Json::Array& arguments) {
  m_calls.emplace_back(className, method);
  const auto found = m_methods.find({className, method});
  if (found == m_methods.end()) {
    Log::Warning("The Android class {} has no method {}", className, method);
    return std::nullopt;
  }
  // A method without a result returns a default Json inside the optional, which keeps it distinct
  // from the nullopt of an unknown method.
  return found->second(arguments);
}

}  // namespace lumo
