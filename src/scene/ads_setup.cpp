#include "scene/ads_setup.h"

#include "ads/ad_helper.h"
#include "ads/app_open_ad_manager.h"
#include "ads/google_mobile_ads_manager.h"
#include "engine/io/settings.h"
#include "engine/object/scene.h"
#include "scene/house_ad_view.h"

namespace lumo {

void AddAds(Scene& scene) {
  scene.AddRoot("GoogleMobileAdsManager").Add<GoogleMobileAdsManager>();
  scene.AddRoot("AppOpenAdManager").Add<AppOpenAdManager>();

  auto& ads = scene.AddRoot("AdHelper").Add<AdHelper>();
  ads.adsProviders = Settings::Strings("ads.providers", ads.adsProviders);
  ads.m_collapsibleAdUnitID = Settings::String("ads.collapsibleAdUnit");
  // Each provider's settings travel to it as the text of a document.
  if (const Json& settings = Settings::Get("ads.providerSettings"); settings.IsObject()) {
    for (const auto& [name, value] : settings.AsObject()) {
      ads.adsProviderInitDatas.push_back({name, value.Dump()});
    }
  }

  HouseAdView::Build(scene.AddRoot("HouseAds"));
}

}  // namespace lumo
