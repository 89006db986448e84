/*
 * Checks how the ad provider's settings are read from JSON, first with nothing given and then with
 * each member set.
 */
#include "ads/ads_settings.h"

#include <gtest/gtest.h>

#include "engine/core/record.h"

namespace lumo {
namespace {

TEST(AdsSettings, TheProviderDocumentStartsEmptyAndReadsItsFourMembers) {
  const auto empty = FromJson<IronsourceInitSettings>(Json::Parse("{}"));
  // The joined text is empty only if all three strings are.
  EXPECT_EQ(empty.ironsrc_android_key + empty.ironsrc_ios_key + empty.admobID, "");
  EXPECT_FALSE(empty.is_banner_active);

  // The extra member holds an array, which shows that an unknown key is ignored whatever its type.
  const auto settings = FromJson<IronsourceInitSettings>(Json::Parse(
      R"({"ironsrc_android_key":"a","ironsrc_ios_key":"i","admobID":"m","is_banner_active":true,)"
      R"("unknown":[1]})"));
  EXPECT_EQ(settings.ironsrc_android_key, "a");
  EXPECT_EQ(settings.ironsrc_ios_key, "i");
  EXPECT_EQ(settings.admobID, "m");
  EXPECT_TRUE(settings.is_banner_active);
}

}  // namespace
}  // namespace lumo
