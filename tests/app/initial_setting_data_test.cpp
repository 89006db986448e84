#include "app/initial_setting_data.h"

#include <gmock/gmock.h>

#include "engine/core/record.h"
#include "engine/io/assets.h"

namespace lumo {
namespace {

TEST(InitialSettingData, AnEmptyDocumentGivesTheDefaults) {
  const auto settings = FromJson<InitialSettingData>(Json::Parse("{}"));
  EXPECT_TRUE(settings.is_banner_active);
  EXPECT_TRUE(settings.is_intertitial_reward_active);
  EXPECT_TRUE(settings.enable_log_analytics);
  EXPECT_TRUE(settings.enable_adjust);
  EXPECT_FALSE(settings.enable_appsflyer);
  EXPECT_FALSE(settings.enable_adjust_production_env);
  EXPECT_EQ(settings.appsflyer_dev_key, "");
  EXPECT_THAT(settings.subcription_product_ids, testing::IsEmpty());
}

TEST(InitialSettingData, EveryMemberIsReadAndKeptEvenThoseNothingUses) {
  constexpr std::string_view kDocument =
      R"({"ironsrc_android_key":"a","ironsrc_ios_key":"i","is_banner_active":false,)"
      R"("is_intertitial_reward_active":false,"appsflyer_dev_key":"d",)"
      R"("appsflyer_ios_itune_app_id":"s","enable_appsflyer":true,"enable_log_analytics":false,)"
      R"("ios_team_developer_id":"t","enable_adjust":false,"adjust_token":"k",)"
      R"("enable_adjust_production_env":true,"admobID":"m","consumable_product_ids":["c1","c2"],)"
      R"("nonconsumable_product_ids":["n"],"subcription_product_ids":["s"],)"
      R"("termsPrivacyUrl":"p","aboutUsUrl":"u"})";
  const auto settings = FromJson<InitialSettingData>(Json::Parse(kDocument));
  EXPECT_EQ(ToJson(settings).Dump(), kDocument);

  const auto shipped = FromJson<InitialSettingData>(
      Json::Parse(Assets::Text("BuildGame/BuildSetting.json").value()));
  EXPECT_TRUE(shipped.enable_log_analytics);
}

}  // namespace
}  // namespace lumo
