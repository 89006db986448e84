/*
 * Registers C++ bodies for the plug-in's Java methods and shows house ads through them. A call
 * arrives from the AndroidClasses table, changes the plug-in's flags or asks HouseAdPresenter for
 * an ad, and its events go back through Report as scene messages. Activation and initialisation
 * are independent and may come in either order, but a show needs both.
 */
#include "services/cross_promotion_plugin.h"

#include "engine/core/log.h"
#include "engine/core/run.h"
#include "engine/core/text.h"
#include "engine/object/scene.h"
#include "services/android_classes.h"

namespace lumo {
namespace {

constexpr const char* kNetwork = "house-promo";

// A missing or non-text argument counts as empty text, which both InitialAds and ActiveKiln
// refuse.
std::string FirstText(const Json::Array& arguments) {
  return !arguments.empty() && arguments[0].IsString() ? arguments[0].AsString() : std::string();
}

}  // namespace

CrossPromotionPlugin& CrossPromotionPlugin::Current() { return PerRun<CrossPromotionPlugin>(); }

void CrossPromotionPlugin::Install() {
  if (m_installed) return;
  m_installed = true;
  auto& classes = AndroidClasses::Current();
  // The bodies that capture this use the plug-in's own state, so it must live for as long as they
  // can be called.
  classes.Register(kClassName, "SetAdsId", [this](const Json::Array& arguments) {
    m_adsId = FirstText(arguments);
    return Json();
  });
  classes.Register(kClassName, "InitialAds", [this](const Json::Array& arguments) {
    // An empty key also undoes an earlier success, so shows are refused until a key is given
    // again. One key readies both ad kinds, hence the two init events.
    m_initialised = !FirstText(arguments).empty();
    Report(m_initialised ? "fullads_init" : "Cpro_init_fail");
    if (m_initialised) Report("videoads_init");
    return Json();
  });
  classes.Register(kClassName, "ActiveKiln", [this](const Json::Array& arguments) {
    return Json(Activate(FirstText(arguments)));
  });
  classes.Register(kClassName, "ShowIntertitialAds", [this](const Json::Array&) {
    ShowInterstitial();
    return Json();
  });
  classes.Register(kClassName, "ShowRewardAds", [this](const Json::Array&) {
    ShowRewarded();
    return Json();
  });
  classes.Register(kClassName, "ShowBannerAds", [this](const Json::Array&) {
    ShowBanner();
    return Json();
  });
  // These values are not used here, but registering the methods keeps Call from warning and
  // answering with nothing.
  for (const char* method : {"SetCurrentBundleId", "SetCurrentAppName", "SetCurrentVersion"}) {
    classes.Register(kClassName, method, [](const Json::Array&) { return Json(); });
  }
}

int CrossPromotionPlugin::Activate(const std::string& text) {
  // Twelve values and two empty ones, each closed by ";". The key is the fifth.
  const std::vector<std::string_view> fields = text::Split(text, ';');
  // Fourteen closed values split into fifteen fields, the last one empty. The count is tested
  // first, so back() and fields[4] are read only when they exist.
  const bool wellFormed = static_cast<int>(fields.size()) == kActivationFields + 1 &&
                          fields.back().empty() && !fields[0].empty() && !fields[4].empty();
  // A refused text also ends an activation that was accepted earlier.
  m_active = wellFormed;
  if (!wellFormed) Report("Cpro_error");
  return wellFormed ? 1 : 0;
}

void CrossPromotionPlugin::ShowInterstitial() {
  if (!m_active || !m_initialised) return Report("fullads_error not activated");
  // A fill given through SetFill wins; otherwise the presenter's default is asked afresh at each
  // show.
  if (m_fill.value_or(HouseAdPresenter::DefaultFill()) != AdFill::Fill) {
    return Report("fullads_error no ad to show");
  }
  HouseAdPresenter::Handlers handlers{.opened = [] { Report("fullads_show"); },
                                      .impression = {},
                                      .rewarded = {},
                                      .closed = [] { Report("fullads_close"); }};
  // The show event is left to the opened handler; only a refusal is reported from here.
  if (!HouseAdPresenter::Current().Present(HouseAdKind::Interstitial, kNetwork,
                                           std::move(handlers))) {
    Report("fullads_error another ad is showing");
  }
}

void CrossPromotionPlugin::ShowRewarded() {
  if (!m_active || !m_initialised) return Report("videoads_error not activated");
  if (m_fill.value_or(HouseAdPresenter::DefaultFill()) != AdFill::Fill) {
    return Report("videoads_error no video to show");
  }
  // Both handlers can run after this function has returned, so they share ownership of the flag:
  // rewarded sets it and closed reads it.
  auto rewarded = std::make_shared<bool>(false);
  HouseAdPresenter::Handlers handlers{.opened = [] { Report("videoads_show"); },
                                      .impression = {},
                                      .rewarded =
                                          [rewarded] {
                                            *rewarded = true;
                                            Report("videoads_end");
                                          },
                                      .closed =
                                          [rewarded] {
                                            // A close without the end tells the game that nothing
                                            // was earned.
                                            if (!*rewarded)
                                              Report("videoads_error closed before the end");
                                            // Sent on both paths: a video watched through reports
                                            // show, end and close, one closed early reports show,
                                            // the error and close.
                                            Report("videoads_close");
                                          }};
  if (!HouseAdPresenter::Current().Present(HouseAdKind::Rewarded, kNetwork, std::move(handlers))) {
    Report("videoads_error another ad is showing");
  }
}

void CrossPromotionPlugin::ShowBanner() {
  if (!m_active || !m_initialised) return;
  HouseAdPresenter::Current().ShowBanner(kNetwork, false);
  Report("bannerads_show");
}

// Static, so the ad handlers can report without holding the plug-in. The text is the whole
// message, including the reason after an error's name.
void CrossPromotionPlugin::Report(const std::string& event) {
  Scene::Current().SendMessage(kCallbackObject, "LogEvent", event);
}

}  // namespace lumo
