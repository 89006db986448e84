// The names of the ad events the ads manager reports, and of the parameters they share.
#pragma once

#include <string>

namespace lumo {

// Holds the names under which ad events are reported, as fixed text, so that code which logs an
// event refers to a constant and not to a repeated literal. Interstitial names begin with
// "fullads", rewarded ones with "videoads" and banner ones with "bannerads", in varying letter
// case. The text is what reaches analytics: renaming a constant changes nothing there, while
// editing its value starts a different event. Nothing here has state or needs an order of calls.
struct AdTrackingEventConst {
  static constexpr const char* fullads_request = "fullads_request";
  static constexpr const char* fullads_request_failed = "fullads_request_failed";
  static constexpr const char* fullads_request_success = "fullads_request_success";
  static constexpr const char* fullads_game_ready = "FullAds_Game_Ready";
  static constexpr const char* fullads_show_enter = "FullAds_Show_Enter";
  static constexpr const char* fullads_show_not_available = "fullads_show_not_available";
  static constexpr const char* fullads_skip_with_condition = "fullads_skip_with_condition";
  static constexpr const char* fullads_show_ready = "fullads_show_ready";
  static constexpr const char* fullads_show_ready_fromsource = "FullAds_Show_Ready_FromSource";
  static constexpr const char* fullads_show_notready = "fullads_show_notready";
  // The reported text is shorter than the constant's name: this one goes out as "fullads_show" and
  // the finish event as "fullads_finish". Look up the value, not the identifier, when matching a
  // report to code.
  static constexpr const char* fullads_show_success = "fullads_show";
  static constexpr const char* fullads_show_failed = "fullads_show_failed";
  static constexpr const char* fullads_show_finish = "fullads_finish";
  static constexpr const char* fullads_show_click = "fullads_click";
  static constexpr const char* fullads_show_expired = "FullAds_Show_Expired";
  static constexpr const char* fullads_user_all_show = "fullads_user_all_show";

  static constexpr const char* videoads_request = "VideoAds_Request";
  static constexpr const char* videoads_request_failed = "VideoAds_Request_Failed";
  static constexpr const char* videoads_request_success = "VideoAds_Request_Success";
  static constexpr const char* videoads_show_enter = "videoads_show_enter";
  static constexpr const char* videoads_show_ready = "videoads_show_ready";
  static constexpr const char* videoads_show_not_available = "videoads_show_not_available";
  static constexpr const char* videoads_substitute_with_is = "videoads_subtitle_with_is";
  static constexpr const char* videoads_show_notready = "videoads_show_notready";
  static constexpr const char* videoads_show_success = "videoads_show";
  static constexpr const char* videoads_show_failed = "videoads_show_failed";
  static constexpr const char* videoads_show_finish = "videoads_finish";
  static constexpr const char* videoads_show_click = "videoads_click";
  static constexpr const char* videoAds_inAds_click = "VideoAds_InAds_Click";
  static constexpr const char* videoads_show_start = "VideoAds_Started";
  static constexpr const char* videoads_show_end = "videoads_show_end";
  // A real std::string built during static initialisation, unlike its constexpr neighbours, so it
  // cannot be used in a constant expression but binds to a const std::string& without a temporary.
  static inline const std::string videoads_cancel = "VideoAds_Cancel";

  static constexpr const char* bannerads_show = "bannerads_show";
  static constexpr const char* bannerads_click = "bannerads_click";

  static constexpr const char* ad_placement = "placement";
  static constexpr const char* result_action = "result_action";
  // An event name, although it stands beside the parameter names: the mediation provider passes it
  // to FirebaseLogEvent as the event itself.
  static constexpr const char* ad_impression = "ad_impression";
};

/// Holds no state of its own; the tracking strings live in GameTrackingGlobalVariables.
class AdTrackingGlobalVariables {
 public:
  AdTrackingGlobalVariables() = default;
};

}  // namespace lumo
