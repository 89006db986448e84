/*
 * Creates the root objects for advertising and wires them together. The ad helper receives the
 * connectivity monitor, the banner manager and its provider settings before it starts to follow
 * the connection. The cross-promotion bridge and the house ad view are added after it.
 */
#include "scene/ads_setup.h"

#include "ads/ad_helper.h"
#include "ads/app_open_ad_manager.h"
#include "ads/crosspromo/in_house_cross_promotion_helper.h"
#include "ads/google_mobile_ads_manager.h"
#include "app/internet_connection_handler.h"
#include "engine/io/settings.h"
#include "engine/object/scene.h"
#include "scene/house_ad_view.h"
#include "services/cross_promotion_plugin.h"

namespace lumo {

void AddAds(Scene& scene, InternetConnectionHandler& monitor) {
  auto& collapsible = scene.AddRoot("GoogleMobileAdsManager").Add<GoogleMobileAdsManager>();
  scene.AddRoot("AppOpenAdManager").Add<AppOpenAdManager>();

  auto& ads = scene.AddRoot("AdHelper").Add<AdHelper>();
  ads.m_internetConnectionHandlerRef = &monitor;
  ads.m_mobileAdsManagerRef = &collapsible;
  // The helper's own list goes in as the fallback, so it stays in force when the key is absent.
  ads.adsProviders = Settings::Strings("ads.providers", ads.adsProviders);
  ads.m_collapsibleAdUnitID = Settings::String("ads.collapsibleAdUnit");
  // Each provider's settings travel to it as the text of a document.
  if (const Json& settings = Settings::Get("ads.providerSettings"); settings.IsObject()) {
    // Each member becomes a pair of provider name and dumped text. A setting that isn't an object
    // adds no pairs.
    for (const auto& [name, value] : settings.AsObject()) {
      ads.adsProviderInitDatas.push_back({name, value.Dump()});
    }
  }

  // The banner follows the connection: shown when online, hidden when not.
  ads.FollowConnectivity(monitor);

  CrossPromotionPlugin::Current().Install();
  // The object's name comes from the plugin's own constant, so the two can't drift apart.
  auto& promotion = scene.AddRoot(CrossPromotionPlugin::kCallbackObject)
                        .Add<crosspromo::InHouseCrossPromotionHelper>();
  promotion.androidSecretKey = Settings::String("ads.crossPromotion.androidSecretKey");
  promotion.iosSecretKey = Settings::String("ads.crossPromotion.iosSecretKey");

  HouseAdView::Build(scene.AddRoot("HouseAds"));
}

}  // namespace lumo
