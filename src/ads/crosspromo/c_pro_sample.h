// A sample screen that drives the cross-promotion bridge: it activates it, shows each of its
// three kinds of ad, and keeps the rubies that watched videos earn.
#pragma once

#include "engine/object/component.h"

namespace lumo {

namespace ui {
class Text;
}

class CProSample : public Component {
 public:
  static constexpr int kRubiesPerVideo = 10;
  static constexpr float kLoadingSeconds = 5;

  Ref<ui::Text> m_loadingText, m_rubyText;
  int m_ruby = 0;

  void ShowRewardVideoAds();
  void ShowIntertitialAds();
  void ShowRewardBannerAds();

  void OnStart() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  Routine AnimateLoading();
  void OnRewarded(bool completed);
};

}  // namespace lumo
