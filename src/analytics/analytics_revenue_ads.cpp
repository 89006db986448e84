/*
 * Builds one event with a fixed name, ad platform and currency from an impression and hands it
 * directly to the platform's analytics, so AnalyticService's enable switch has no effect on it.
 */
#include "analytics/analytics_revenue_ads.h"

#include "services/analytics_service.h"

namespace lumo {

void AnalyticsRevenueAds::SendEventRealtime(const ImpressionData& impression) {
  // This tests whether a revenue was reported, not its size: a reported 0.0 is still sent.
  if (!impression.revenue) return;
  AnalyticsService::Current().LogEvent("ad_impression_rocket_ironsource",
                                       {{"ad_platform", std::string("iron_source")},
                                        {"ad_source", impression.adNetwork},
                                        {"ad_unit_name", impression.adUnit},
                                        {"currency", std::string("USD")},
                                        {"value", *impression.revenue},
                                        {"placement", impression.placement},
                                        {"country_code", impression.country},
                                        {"ad_format", impression.instanceName}});
}

}  // namespace lumo
