/*
 * Calls the static helpers with fixed inputs and compares the results, from time and number text
 * through harvest rewards and random choice to plane geometry. Exact strings are expected,
 * including trailing spaces, so a change of format shows up here. Random results are checked by
 * their distribution or by their contents once sorted. The last test needs a scene, since slow
 * motion and scaling run over frames on a single MyUtils instance.
 */
#include "app/util/my_utils.h"

#include <gmock/gmock.h>

#include "engine/core/date_time.h"
#include "engine/core/time.h"
#include "engine/object/scene_object.h"
#include "engine/object/transform.h"
#include "support/bare_scene.h"

namespace lumo {
namespace {

TEST(MyUtilsText, FormatsTimesAndNumbers) {
  using F = TIME_FORMAT;
  // 3725 seconds are 1 hour, 2 minutes and 5 seconds. The short form shows at most two units, so
  // the seconds are dropped here, yet 3605 shows them because it has no minutes.
  EXPECT_EQ(MyUtils::ConvertSecondToStringShort(3725), "1H 2M ");
  EXPECT_EQ(MyUtils::ConvertSecondToStringShort(125), "2M 5S");
  EXPECT_EQ(MyUtils::ConvertSecondToStringShort(3605), "1H 5S");
  EXPECT_EQ(MyUtils::ConvertSecondToStringFull(7322), "2 hours 2 mins 2 secs ");
  EXPECT_EQ(MyUtils::ConvertSecondToStringFull(3661), "1 hour 1 min 1 sec");
  EXPECT_EQ(MyUtils::ConvertSecondToStringFull(0), "");
  // This is 90061 seconds. FULL lets the hours pass 24, SHORT counts 1501 whole minutes, and DAY
  // rounds the started second day up to 2.
  const double dayHourMinuteSecond = 86400 + 3600 + 60 + 1;
  for (auto [format, text] : {std::pair{F::DAY_HOUR_THEN_MORE_DETAILS, "1 day 1 hour"},
                              {F::FULL, "25:01:01"},
                              {F::SHORT, "1501:01"},
                              {F::SHORT_WITH_FULL_STRING, "1501 min 01 sec"},
                              {F::DAY, "2"},
                              {F::IF_SHORT_THEN_MORE_DETAILS, "2 day"}})
    EXPECT_EQ(MyUtils::ConvertSecondToString(dayHourMinuteSecond, format), text);
  EXPECT_EQ(MyUtils::ConvertSecondToString(3 * 86400 + 7200, F::DAY_HOUR_THEN_MORE_DETAILS),
            "3 days 2 hours");
  EXPECT_EQ(MyUtils::ConvertSecondToString(65, F::IF_SHORT_THEN_MORE_DETAILS), "01 min 05 sec");
  EXPECT_EQ(MyUtils::ConvertTimeToStringDay(2 * 86400 + 3 * 3600 + 4 * 60 + 5), "2 days 03:04:05");
  EXPECT_EQ(MyUtils::ConvertTimeToStringDay(59), "00:00:59");

  EXPECT_EQ(MyUtils::convertNumberToStringWithCommas(int64_t{1234567}), "1,234,567");
  EXPECT_EQ(MyUtils::convertNumberToStringWithCommas(int64_t{1005}), "1,005");
  EXPECT_EQ(MyUtils::convertNumberToStringWithCommas(int64_t{999}), "999");
  EXPECT_EQ(MyUtils::convertNumberToStringWithCommas(uint32_t{4000000000}), "4,000,000,000");
  // The overload decides the separator: a plain int is grouped with dots, the int64_t and uint32_t
  // forms with commas.
  EXPECT_EQ(MyUtils::convertNumberToStringWithCommas(1234567), "1.234.567");
  EXPECT_EQ(MyUtils::convertNumberToStringWithCommas(-1005), "-1.005");
  EXPECT_EQ(MyUtils::getTwoDigits(0), "00");
  EXPECT_EQ(MyUtils::getTwoDigits(7), "07");
  EXPECT_EQ(MyUtils::GetNameStringEng(12), "December");
  // A month past 12 gives an empty string instead of failing.
  EXPECT_EQ(MyUtils::GetNameStringEng(13), "");
}

TEST(MyUtilsText, ReadsTheTimeOfDayFromTheGamesClock) {
  BareScene scene;
  DateTime::SetNow(DateTime::FromParts(2027, 3, 1, 9, 5, 7.25));
  // Hour 9, minute 5 and second 7 follow the P without padding, and the 2 comes from the quarter
  // second. The last two digits are left open.
  EXPECT_THAT(MyUtils::GenerateRandomPLayerName(), testing::MatchesRegex("P9572[0-9][0-9]"));
  EXPECT_NEAR(MyUtils::GetTimeNow(), DateTime::Now().UnixSeconds(), 1);
}

TEST(MyUtilsGrowth, PaysByDigitsAndSurvivesShortGrowth) {
  // The result grows with the number of digits, not with the level itself: one digit gives 1, and
  // each further digit adds 0.4.
  EXPECT_EQ(MyUtils::levelGold(0), 1);
  EXPECT_EQ(MyUtils::levelGold(9), 1);
  EXPECT_FLOAT_EQ(MyUtils::levelGold(10), 1.4f);
  EXPECT_FLOAT_EQ(MyUtils::levelGold(100), 1.8f);
  // m = 2: ((0.5 + 1.2) * 2 + (30 - 1) * 15) * 0.35 + 0.5 = 153.94, down to 153.
  EXPECT_EQ(MyUtils::GetHarvestGainGold(50, 120), 153);
  EXPECT_EQ(MyUtils::GetHarvestGainExp(50, 120), 263);
  // Under a minute pays as a minute, rather than dividing by nothing.
  for (int64_t seconds : {0, 30, 59})
    EXPECT_EQ(MyUtils::GetHarvestGainGold(0, seconds), MyUtils::GetHarvestGainGold(0, 60));
}

TEST(MyUtilsRandom, ChoosesByRateAndShuffles) {
  std::array<int, 3> counts{};
  // Rates are relative weights, so 1, 0 and 1 give the outer indexes half of the draws each and
  // the middle one none. The margin of 150 is more than five standard deviations, so chance alone
  // hardly ever fails it.
  for (int i = 0; i < 3000; ++i) ++counts[MyUtils::RandomIndexWithArrayRate({1, 0, 1})];
  EXPECT_EQ(counts[1], 0);
  EXPECT_NEAR(counts[0], 1500, 150);
  // Zero rates and an empty list both give 0, so a caller with an empty list must not use the
  // result as an index.
  EXPECT_EQ(MyUtils::RandomIndexWithArrayRate({0, 0}), 0);
  EXPECT_EQ(MyUtils::RandomIndexWithArrayRate({}), 0);
  // Sorting undoes the random order and shows that each index from 0 to 5 occurs exactly once.
  std::vector<int> order = MyUtils::RandomIndexArray(6);
  std::ranges::sort(order);
  EXPECT_THAT(order, testing::ElementsAre(0, 1, 2, 3, 4, 5));
  EXPECT_TRUE(MyUtils::RandomIndexArray(-2).empty());
}

TEST(MyUtilsGeometry, AnglesPolygonsAndSegments) {
  EXPECT_EQ(MyUtils::normalAngle(-90), 270);
  EXPECT_EQ(MyUtils::normalAngle(720), 0);
  // This form shifts by at most one turn: 270 becomes -90, but 600 becomes 240 and stays outside
  // the half-turn range. The form above brings two full turns back to 0.
  EXPECT_EQ(MyUtils::normalAngle2(270), -90);
  EXPECT_EQ(MyUtils::normalAngle2(-270), 90);
  EXPECT_EQ(MyUtils::normalAngle2(600), 240) << "one step only";
  EXPECT_NEAR(MyUtils::AngleBetween({1, 0}, {0, -1}), 90, 1e-4);
  EXPECT_NEAR(MyUtils::AngleBetween({1, 0}, {-1, 0}), 180, 1e-4);

  const std::vector<Vec2> square{{0, 0}, {4, 0}, {4, 4}, {0, 4}};
  EXPECT_TRUE(MyUtils::IsPointInPolygon(square, {2, 2}));
  EXPECT_FALSE(MyUtils::IsPointInPolygon(square, {5, 2}));
  // The Vec3 form works on x and z and ignores height, so corners at y 9 still enclose a point at
  // y 0. Two corners enclose nothing.
  EXPECT_TRUE(MyUtils::IsInPolygon({{0, 9, 0}, {4, 9, 0}, {4, 9, 4}}, {3, 0, 1}));
  EXPECT_FALSE(MyUtils::IsInPolygon({{0, 0, 0}, {4, 0, 0}}, {1, 0, 0}));
  EXPECT_TRUE(MyUtils::LineIntersectsLine({0, 0}, {2, 2}, {0, 2}, {2, 0}));
  EXPECT_FALSE(MyUtils::LineIntersectsLine({0, 0}, {1, 1}, {0, 1}, {1, 2}));
  // A segment wholly inside the rectangle counts as a hit although it crosses no edge.
  EXPECT_TRUE(MyUtils::LineIntersectsRect({1, 1}, {2, 2}, {0, 0, 4, 4}));
  EXPECT_TRUE(MyUtils::LineIntersectsRect({-1, 2}, {2, 2}, {0, 0, 4, 4}));
  EXPECT_FALSE(MyUtils::LineIntersectsRect({-1, 5}, {5, 5}, {0, 0, 4, 4}));
  // The projection is held to the segment: x 5 lies past its end at 2, so the end point is
  // returned.
  EXPECT_EQ(MyUtils::ProjectPointLine({5, 3, 0}, {0, 0, 0}, {2, 0, 0}), Vec3(2, 0, 0));
  EXPECT_FLOAT_EQ(MyUtils::DistancePointLine({1, 3, 0}, {0, 0, 0}, {2, 0, 0}), 3);
  // The last column becomes the first row, so two rows of three turn into three rows of two.
  EXPECT_EQ(MyUtils::RotateMatrixCounterClockwise({{1, 2, 3}, {4, 5, 6}}),
            (std::vector<std::vector<int>>{{3, 6}, {2, 5}, {1, 4}}));
}

TEST(MyUtilsEffects, OneInstanceRunsTheTimedEffects) {
  BareScene scene;
  auto& first = scene.Add<MyUtils>();
  const Ref<MyUtils> second = scene.Add<MyUtils>();
  scene.Frame();
  EXPECT_EQ(MyUtils::Instance.Get(), &first);
  EXPECT_FALSE(second);

  MyUtils::SlowMotion(0.5f, 0.2f);
  EXPECT_EQ(Time::Scale(), 0.5f);
  // Half a second is enough even if the 0.2 seconds run at half speed, which would take 0.4.
  scene.Step(0.5);
  EXPECT_EQ(Time::Scale(), 1);

  // Out over one second, and back over the next.
  SceneObject& target = first.Object().AddChild("Pulse");
  const auto scale = [&] { return target.GetTransform().LocalScale(); };
  MyUtils::TweenScale(target, 1, 0, 2, true);
  EXPECT_EQ(scale(), Vec3(0));
  // The steps add up to 0.5, 0.95 and 1.5 seconds. On the way from 0 to 2 that gives 1.0 and 1.9,
  // and halfway back it gives 1.0 again.
  for (const auto& [step, expected] : {std::pair{0.5, 1.0f}, {0.45, 1.9f}, {0.55, 1.0f}}) {
    scene.Step(step);
    EXPECT_NEAR(scale().x, expected, 0.1f) << step;
    EXPECT_EQ(scale(), Vec3(scale().x)) << step;
  }
  // At 2.5 seconds the tween is past its end and must rest exactly on the starting scale.
  scene.Step(1);
  EXPECT_EQ(scale(), Vec3(0));
}

}  // namespace
}  // namespace lumo
