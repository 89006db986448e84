// Sends the revenue of each ad impression straight to the app platform's analytics.
#pragma once

#include <optional>
#include <string>

namespace lumo {

/// What the ad mediation reports of one impression.
struct ImpressionData {
  std::string adNetwork, adUnit, placement, country, instanceName;
  std::optional<double> revenue;
};

class AnalyticsRevenueAds {
 public:
  /// Not counted, renamed or held back: an impression without revenue sends nothing.
  static void SendEventRealtime(const ImpressionData& impression);
  static void SendEventAdRevenueFB(const ImpressionData& impression) {
    SendEventRealtime(impression);
  }
};

}  // namespace lumo
