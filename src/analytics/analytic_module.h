// Which of the three analytics sinks an event goes to.
#pragma once

#include <cstdint>

namespace lumo {

/// The names come from the services a report once went to; each now picks a set of the engine's
/// analytics, the app platform's and the attribution service's. Stored values keep these numbers.
enum class ANALYTIC_MODULE : int32_t {
  ALL = 0,
  KILN = 1,
  FIREBASE = 2,
  APPSFLYER = 3,
  FACEBOOK = 4,
  FIREBASE_COUNTLY = 5,
  COUNTLY = 6,
  KILN_FIREBASE = 7,
  KILN_APPFLYER = 8,
  KILN_FACEBOOK = 9,
  KILN_FIREBASE_APPSFLYER = 10,
  KILN_APPFLYER_FACEBOOK = 11,
  KILN_FACEBOOK_FIREBASE = 12,
  ALL_EXCLUDE_APPSFLYER = 13,
  FIREBASE_APPSLYER = 14,
};

}  // namespace lumo
