#include "ads/crosspromo/in_house_cross_promotion_android.h"

#include <stdexcept>

#include "ads/crosspromo/in_house_cross_promotion_helper.h"
#include "engine/core/log.h"
#include "services/android_classes.h"

namespace lumo::crosspromo {
namespace {

/// Throws when the plug-in has no such method, as a missing class does on the device.
Json Call(const std::string& method, Json::Array arguments = {}) {
  auto result = AndroidClasses::Current().Call(InHouseCrossPromotionAndroid::PackageClassName,
                                               method, arguments);
  if (!result) throw std::runtime_error("the plug-in has no method " + method);
  return *result;
}

/// A show that the plug-in cannot take is logged; the caller's completion simply never comes.
void Show(const char* line, const char* method) {
  Log::Info("{}", line);
  try {
    Call(method);
  } catch (const std::runtime_error& error) {
    Log::Warning("[CrossPromotion: ] {}", error.what());
  }
}

}  // namespace

void InHouseCrossPromotionAndroid::ActiveKiln(const std::string& param) {
  Log::Info("[CrossPromotion: ] ActiveKiln");
  try {
    // The plug-in answers with a number that tells the bridge nothing it acts on.
    Call("ActiveKiln", {Json(param)});
  } catch (const std::runtime_error& error) {
    Log::Warning("[CrossPromotion: ] {}", error.what());
  }
}

Routine InHouseCrossPromotionAndroid::Initialize() {
  Log::Info("[CrossPromotion: ] Init 0 ");
  initialized = false;
  try {
    Log::Info("[CrossPromotion: ] Init ");
    const auto helper = InHouseCrossPromotionHelper::Instance();
    Call("SetAdsId", {Json(helper ? helper->GetAdsId() : std::string())});
    Call("InitialAds", {Json(helper ? helper->GetSecretKey() : std::string())});
    OnEnabled();
    // Only a plug-in that took both calls is ready to serve.
    initialized = true;
  } catch (const std::runtime_error& error) {
    Log::Warning("[CrossPromotion: ] could not start: {}", error.what());
  }
  co_await Seconds(1);
}

void InHouseCrossPromotionAndroid::ShowInterstitial() {
  Show("[CrossPromotion: ] show intertitial ads ", "ShowIntertitialAds");
}

void InHouseCrossPromotionAndroid::ShowRewardVideo() {
  Show("[CrossPromotion: ] show reward video ads ", "ShowRewardAds");
}

void InHouseCrossPromotionAndroid::ShowBanner() {
  Show("[CrossPromotion: ] show banner ads ", "ShowBannerAds");
}

void InHouseCrossPromotionAndroid::LogEvent(const std::string& eventData) {
  Log::Info("[CrossPromotion: ] callback from Android {}", eventData);
  if (eventData == "videoads_end") {
    Log::Info("[CrossPromotion: ] rewarded video ended");
    OnRewardedVideoAdEnded();
  } else if (eventData == "videoads_close") {
    Log::Info("[CrossPromotion: ] rewarded video closed");
    OnRewardVideoClosed();
  } else if (eventData == "fullads_end") {
    Log::Info("[CrossPromotion: ] interstitial ended");
    OnInterstitialEnd();
  } else if (eventData == "fullads_close") {
    Log::Info("[CrossPromotion: ] interstitial closed");
    OnInterstitialClosed();
  }
}

}  // namespace lumo::crosspromo
