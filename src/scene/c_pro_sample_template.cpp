/*
 * Describes the cross-promotion sample screen as a named template whose builder fills in a given
 * root. The CProSample component is added first, because the builder stores the two changing texts
 * in it and binds the three buttons to its methods.
 */
#include "scene/c_pro_sample_template.h"

#include "ads/crosspromo/c_pro_sample.h"
#include "scene/kit/kit.h"

namespace lumo {
namespace {

// Below the house ads' 200, so a house ad covers this screen.
constexpr int kSortingOrder = 150;

void BuildSample(ui::Node root) {
  auto& sample = root.Add<CProSample>();
  auto content = kit::Screen(root, kSortingOrder);
  kit::Solid(content, kit::kDeepNight).Stretch();
  auto column = kit::Column(content, 24);
  kit::Label(column, "Our other games", kit::kTitle);
  sample.m_loadingText = kit::Label(column, "Loading", kit::kQuiet);
  sample.m_rubyText = kit::Label(column, "Ruby:0", kit::kHeading.Colored(kit::kRose));
  kit::Button(column, "Video", kit::Primary, BIND(sample, ShowRewardVideoAds));
  kit::Button(column, "Full screen", kit::Secondary, BIND(sample, ShowIntertitialAds));
  kit::Button(column, "Banner", kit::Plain, BIND(sample, ShowRewardBannerAds));
}

}  // namespace

Template CProSampleTemplate() { return {"CProSample", BuildSample}; }

}  // namespace lumo
