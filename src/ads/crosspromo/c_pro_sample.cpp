#include "ads/crosspromo/c_pro_sample.h"

#include "ads/crosspromo/in_house_cross_promotion_helper.h"
#include "engine/core/log.h"
#include "engine/io/preferences.h"
#include "engine/ui/text.h"

namespace lumo {
namespace {

using crosspromo::InHouseCrossPromotionHelper;

}  // namespace

void CProSample::OnStart() {
  m_ruby = Preferences::GetInt("RUBY", 0);
  if (m_rubyText) m_rubyText->SetText(fmt::format("Ruby:{}", m_ruby));
  if (const auto helper = InHouseCrossPromotionHelper::Instance()) helper->Initialize();
  StartRoutine(AnimateLoading());
}

Routine CProSample::AnimateLoading() {
  // A dot more every half second, for about five seconds.
  for (int step = 0; step < static_cast<int>(kLoadingSeconds * 2); ++step) {
    if (m_loadingText) m_loadingText->SetText("Loading" + std::string(step % 4, '.'));
    co_await Seconds(0.5f);
  }
  if (m_loadingText) m_loadingText->SetText("");
}

void CProSample::OnEnable() {
  const auto helper = InHouseCrossPromotionHelper::Instance();
  if (!helper) return;
  helper->OnIntertitialInitEvent = [] { Log::Info("On Intertitial Init"); };
  helper->OnRewardVideoInitEvent = [] { Log::Info("On RewardVideo Init"); };
}

void CProSample::OnDisable() {
  const auto helper = InHouseCrossPromotionHelper::Instance();
  if (!helper) return;
  helper->OnIntertitialInitEvent = {};
  helper->OnRewardVideoInitEvent = {};
}

void CProSample::ShowRewardVideoAds() {
  if (const auto helper = InHouseCrossPromotionHelper::Instance()) {
    helper->ShowRewardVideoAds([self = Ref<CProSample>(this)](bool completed) {
      if (self) self->OnRewarded(completed);
    });
  }
}

void CProSample::OnRewarded(bool completed) {
  if (!completed) return;
  m_ruby += kRubiesPerVideo;
  Preferences::SetInt("RUBY", m_ruby);
  if (m_rubyText) m_rubyText->SetText(fmt::format("Ruby:{}", m_ruby));
}

void CProSample::ShowIntertitialAds() {
  if (const auto helper = InHouseCrossPromotionHelper::Instance()) helper->ShowIntertitialAds({});
}

void CProSample::ShowRewardBannerAds() {
  if (const auto helper = InHouseCrossPromotionHelper::Instance()) helper->ShowRewardBannerAds({});
}

}  // namespace lumo
