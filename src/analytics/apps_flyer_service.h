// Starts the install-attribution service once, opens the attribution sink and reports the id.
#pragma once

#include <string>

#include "engine/object/component.h"

namespace lumo {

struct InitialSettingData;

class AppsFlyerService : public Component {
 public:
  /// The registered service, or none with an error logged.
  static Ref<AppsFlyerService> Instance();

  /// The key and the iOS app id come from the build settings; the key is never logged.
  void Init(const InitialSettingData& settings);

  // The conversion-data callbacks of the service, which only log what they receive.
  void onConversionDataSuccess(const std::string& conversionData);
  void onConversionDataFail(const std::string& error);
  void onAppOpenAttribution(const std::string& attributionData);
  void onAppOpenAttributionFailure(const std::string& error);

  void OnCreate() override;

 private:
  static inline Ref<AppsFlyerService> instance;
  // Forgotten at the end of a run with the scene.
};

}  // namespace lumo
