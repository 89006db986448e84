#include "ads/crosspromo/in_house_cross_promotion_helper.h"

#include "ads/crosspromo/in_house_cross_promotion_android.h"
#include "ads/crosspromo/in_house_event_callback.h"
#include "ads/crosspromo/ip_manager.h"
#include "engine/core/log.h"
#include "engine/host/application.h"
#include "engine/host/device.h"

namespace lumo::crosspromo {
namespace {

using Callback = InHouseEventCallback;

void CompleteOnce(InHouseCrossPromotionHelper::Completion& completion, bool completed) {
  if (auto taken = std::exchange(completion, {})) taken(completed);
}

/// "%" and ";" become "%25" and "%3B", which the plug-in reads back.
std::string Field(std::string_view value) {
  std::string escaped;
  for (const char c : value) {
    if (c == '%') {
      escaped += "%25";
    } else if (c == ';') {
      escaped += "%3B";
    } else {
      escaped += c;
    }
  }
  return escaped;
}

const char* DeviceTypeName(DeviceType type) {
  switch (type) {
    case DeviceType::Unknown:
      return "Unknown";
    case DeviceType::Handheld:
      return "Handheld";
    case DeviceType::Console:
      return "Console";
    case DeviceType::Desktop:
      return "Desktop";
  }
  return "Unknown";
}

}  // namespace

void InHouseCrossPromotionHelper::Initialize() {
  ActiveCPro();
  // The platform answers with the advertising identifier a frame later.
  After(0, [this] { OnAdvertisingId(Device::UniqueIdentifier()); });
}

void InHouseCrossPromotionHelper::ActiveCPro() {
  if (std::exchange(initialized, true)) return;
  if (!adsProvidersMap.empty()) return;
  if (std::ranges::find(adsProviders, "Crosspromotion") != adsProviders.end()) {
    adsProvidersMap["Crosspromotion"] = std::make_unique<InHouseCrossPromotionAndroid>();
  }
  for (const std::string& name : adsProviders) {
    if (const auto found = adsProvidersMap.find(name); found != adsProvidersMap.end()) {
      interstitialProviders.push_back(found->second.get());
    }
  }
}

void InHouseCrossPromotionHelper::OnAdvertisingId(std::string identifier) {
  advertisingId = std::move(identifier);
  if (advertisingId.empty() || interstitialProviders.empty()) return;
  std::string text;
  try {
    text = ActivationText();
  } catch (const std::runtime_error& error) {
    return Log::Error("[CrossPromotion: ] {}", error.what());
  }
  // The text holds the key, so it is never logged.
  Log::Info("[CrossPromotion: ] activating the plug-in");
  interstitialProviders.front()->ActiveKiln(text);
  for (const auto& [name, provider] : adsProvidersMap) {
    Wire(*provider);
    StartRoutine(provider->Initialize());
  }
}

std::string InHouseCrossPromotionHelper::ActivationText() const {
  const DeviceInfo& device = Device::Info();
  const std::string values[] = {advertisingId,
                                Application::Identifier(),
                                Application::Version(),
                                Application::ProductName(),
                                GetSecretKey(),
                                isShowLog ? "True" : "False",
                                device.model,
                                device.name,
                                DeviceTypeName(device.type),
                                device.operatingSystem,
                                device.language,
                                IPManager::GetLocalIPAddress()};
  std::string text;
  for (const std::string& value : values) text += Field(value) + ";";
  return text + ";;";
}

void InHouseCrossPromotionHelper::Wire(InHouseCrossPromotionProvider& provider) {
  provider.OnInitIntertitialAds += [this] {
    if (OnIntertitialInitEvent) OnIntertitialInitEvent();
  };
  provider.OnInitRewardAds += [this] {
    if (OnRewardVideoInitEvent) OnRewardVideoInitEvent();
  };
  provider.OnInterstitialEnd += [this] { CompleteOnce(OnIntertitialClosedEvent, true); };
  provider.OnInterstitialClosed += [this] { CompleteOnce(OnIntertitialClosedEvent, true); };
  provider.OnRewardedVideoAdEnded += [this] { CompleteOnce(OnRewardVideoClosedEvent, true); };
  provider.OnRewardVideoClosed += [this] { CompleteOnce(OnRewardVideoClosedEvent, true); };
}

const std::string& InHouseCrossPromotionHelper::GetSecretKey() const {
  return Application::GetPlatform() == Platform::IOS ? iosSecretKey : androidSecretKey;
}

void InHouseCrossPromotionHelper::ShowIntertitialAds(Completion onComplete) {
  OnIntertitialClosedEvent = std::move(onComplete);
  if (!interstitialProviders.empty()) interstitialProviders.front()->ShowInterstitial();
}

void InHouseCrossPromotionHelper::ShowRewardVideoAds(Completion onComplete) {
  OnRewardVideoClosedEvent = std::move(onComplete);
  if (!interstitialProviders.empty()) interstitialProviders.front()->ShowRewardVideo();
}

void InHouseCrossPromotionHelper::ShowRewardBannerAds(Completion onComplete) {
  OnBannerClosedEvent = std::move(onComplete);
  if (!interstitialProviders.empty()) interstitialProviders.front()->ShowBanner();
}

void InHouseCrossPromotionHelper::LogEvent(const std::string& eventData) {
  if (eventData == Callback::videoads_init && OnRewardVideoInitEvent) OnRewardVideoInitEvent();
  if (eventData == Callback::videoads_end) CompleteOnce(OnRewardVideoClosedEvent, true);
  if (eventData == Callback::videoads_close) CompleteOnce(OnRewardVideoClosedEvent, true);
  if (eventData.find(Callback::videoads_error) != std::string::npos && OnRewardVideoClosedEvent) {
    Log::Error("ad request failed to load: {}", eventData);
    CompleteOnce(OnRewardVideoClosedEvent, false);
  }
  if (eventData == Callback::fullads_init && OnIntertitialInitEvent) OnIntertitialInitEvent();
  if (eventData == Callback::fullads_end) CompleteOnce(OnIntertitialClosedEvent, true);
  if (eventData == Callback::fullads_close) CompleteOnce(OnIntertitialClosedEvent, true);
  if (eventData.find(Callback::fullads_error) != std::string::npos && OnIntertitialClosedEvent) {
    Log::Error("ad request failed to load: {}", eventData);
    CompleteOnce(OnIntertitialClosedEvent, false);
  }
}

InHouseCrossPromotionProvider* InHouseCrossPromotionHelper::GetAdsProvider(
    const std::string& name) const {
  const auto found = adsProvidersMap.find(name);
  return found == adsProvidersMap.end() ? nullptr : found->second.get();
}

bool InHouseCrossPromotionHelper::IsAdsProviderInitialized(const std::string& name) const {
  const InHouseCrossPromotionProvider* provider = GetAdsProvider(name);
  return provider && provider->IsInterstitialReady();
}

void InHouseCrossPromotionHelper::OnMessage(std::string_view method, std::string_view argument) {
  if (method == "LogEvent") LogEvent(std::string(argument));
}

void InHouseCrossPromotionHelper::OnApplicationPause(bool paused) {
  for (const auto& [name, provider] : adsProvidersMap) provider->OnApplicationPaused(paused);
}

}  // namespace lumo::crosspromo
