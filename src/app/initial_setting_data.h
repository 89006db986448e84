// The build settings, as read from BuildGame/BuildSetting.json.
#pragma once

#include <string>
#include <vector>

namespace lumo {

/// The members of the document are spelled as these fields are, slips included.
struct InitialSettingData {
  std::string ironsrc_android_key;
  std::string ironsrc_ios_key;
  bool is_banner_active = true;
  bool is_intertitial_reward_active = true;
  std::string appsflyer_dev_key;
  std::string appsflyer_ios_itune_app_id;
  // Starts off while enable_adjust below starts on, so a default-constructed value has only one of
  // the two switched on.
  bool enable_appsflyer = false;
  bool enable_log_analytics = true;
  std::string ios_team_developer_id;
  bool enable_adjust = true;
  std::string adjust_token;
  // Independent of enable_adjust: turning that on leaves this one off until it is set itself.
  bool enable_adjust_production_env = false;
  std::string admobID;
  std::vector<std::string> consumable_product_ids;
  std::vector<std::string> nonconsumable_product_ids;
  std::vector<std::string> subcription_product_ids;
  std::string termsPrivacyUrl;
  std::string aboutUsUrl;

  // Hands the visitor each field as a key and an lvalue, so one list can serve a visitor that
  // reads the fields and one that fills them. A field declared above but not listed here is never
  // offered to the visitor. Keys must keep their spelling, such as subcription_product_ids, or
  // documents already written with them no longer match.
  void Fields(auto& field) {
    field("ironsrc_android_key", ironsrc_android_key);
    field("ironsrc_ios_key", ironsrc_ios_key);
    field("is_banner_active", is_banner_active);
    field("is_intertitial_reward_active", is_intertitial_reward_active);
    field("appsflyer_dev_key", appsflyer_dev_key);
    field("appsflyer_ios_itune_app_id", appsflyer_ios_itune_app_id);
    field("enable_appsflyer", enable_appsflyer);
    field("enable_log_analytics", enable_log_analytics);
    field("ios_team_developer_id", ios_team_developer_id);
    field("enable_adjust", enable_adjust);
    field("adjust_token", adjust_token);
    field("enable_adjust_production_env", enable_adjust_production_env);
    field("admobID", admobID);
    field("consumable_product_ids", consumable_product_ids);
    field("nonconsumable_product_ids", nonconsumable_product_ids);
    field("subcription_product_ids", subcription_product_ids);
    field("termsPrivacyUrl", termsPrivacyUrl);
    field("aboutUsUrl", aboutUsUrl);
  }
};

}  // namespace lumo
