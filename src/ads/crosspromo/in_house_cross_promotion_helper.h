// The cross-promotion bridge: activates the publisher's plug-in with a text describing the app
// and the device, shows its ads, and turns its callback texts into completion callbacks.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "ads/crosspromo/in_house_cross_promotion_provider.h"
#include "app/singleton_mono.h"

namespace lumo::crosspromo {

class InHouseCrossPromotionHelper : public SingletonMono<InHouseCrossPromotionHelper> {
 public:
  using Completion = std::function<void(bool)>;

  bool isShowLog = true;
  std::string iosSecretKey, androidSecretKey;
  std::vector<std::string> adsProviders{"Crosspromotion"};

  Action OnIntertitialInitEvent, OnRewardVideoInitEvent;
  /// The completion of the current show: true when it completed, false when it failed.
  Completion OnIntertitialClosedEvent, OnRewardVideoClosedEvent, OnBannerClosedEvent;
  Action OnIntertitialEndEvent, OnRewardVideoEndedEvent, OnBannerEndedEvent;

  void Initialize();
  void ActiveCPro();
  void ShowIntertitialAds(Completion onComplete);
  void ShowRewardVideoAds(Completion onComplete);
  void ShowRewardBannerAds(Completion onComplete);
  /// The plug-in's callback.
  void LogEvent(const std::string& eventData);

  const std::string& GetAdsId() const { return advertisingId; }
  const std::string& GetSecretKey() const;
  InHouseCrossPromotionProvider* GetAdsProvider(const std::string& name) const;
  bool IsAdsProviderInitialized(const std::string& name) const;
  /// Twelve values, each closed by ";", then two empty ones. A ";" inside a value is escaped,
  /// so that no value can shift the ones after it.
  std::string ActivationText() const;

  void OnMessage(std::string_view method, std::string_view argument) override;
  void OnApplicationPause(bool paused) override;

 private:
  void OnAdvertisingId(std::string identifier);
  /// The plug-in has no failure event to attach it to.
  void OnInitFail() {}
  void Wire(InHouseCrossPromotionProvider& provider);

  bool initialized = false;
  std::string advertisingId;
  std::map<std::string, std::unique_ptr<InHouseCrossPromotionProvider>> adsProvidersMap;
  std::vector<InHouseCrossPromotionProvider*> interstitialProviders;
};

}  // namespace lumo::crosspromo
