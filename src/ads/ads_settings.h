// The settings that the ads manager and its provider are given.
#pragma once

#include <string>
#include <vector>

namespace lumo {

struct SKadsIDData {
  std::vector<std::string> skadid;

  void Fields(auto& field) { field("skadid", skadid); }
};

/// One provider's settings document.
struct AdsInitData {
  /// Matches the provider's name exactly.
  std::string name;
  std::string data;
};

/// The player's privacy and consent flags.
struct AdsMetaData {
  bool isConsent = false;
  bool doNotSell = false;
  bool isChildDirected = false;
  int pangleCOPPA = 0;
};

/// The settings document of the mediation provider.
struct IronsourceInitSettings {
  std::string ironsrc_android_key;
  std::string ironsrc_ios_key;
  std::string admobID;
  bool is_banner_active = false;

  void Fields(auto& field) {
    field("ironsrc_android_key", ironsrc_android_key);
    field("ironsrc_ios_key", ironsrc_ios_key);
    field("admobID", admobID);
    field("is_banner_active", is_banner_active);
  }
};

}  // namespace lumo
