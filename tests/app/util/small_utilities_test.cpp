#include <gmock/gmock.h>

#include "app/util/alphanum_comparator_fast.h"
#include "app/util/list_extensions.h"
#include "app/util/parsable_vector2.h"
#include "app/util/static_helper.h"

namespace lumo {
namespace {

using testing::ElementsAre;

TEST(AlphanumComparatorFast, SortsFileNamesInNaturalOrder) {
  std::vector<std::string> names = {"songs/take10.mp3", "take9.mp3", "take2.mp3", "take01.mp3",
                                    "take99999999999999999999.mp3"};
  std::ranges::stable_sort(names, AlphanumComparatorFast());
  EXPECT_THAT(names, ElementsAre("take01.mp3", "take2.mp3", "take9.mp3", "songs/take10.mp3",
                                 "take99999999999999999999.mp3"));

  EXPECT_EQ(AlphanumComparatorFast::Compare("a/x1", "b/x1"), 0);
  EXPECT_EQ(AlphanumComparatorFast::Compare(std::nullopt, "x"), 0);
  EXPECT_LT(AlphanumComparatorFast::Compare("x", "x1"), 0);
}

TEST(StaticHelper, GivesTheDigitsMostSignificantFirst) {
  EXPECT_THAT(StaticHelper::GetDigits(305), ElementsAre(3, 0, 5));
  EXPECT_THAT(StaticHelper::GetDigits(0), ElementsAre(0));
  EXPECT_THAT(StaticHelper::GetDigits(-42), ElementsAre(0, -4, -2));
}

TEST(ParsableVector2, FindsTheFirstPairAnywhereInTheText) {
  const struct {
    const char* text;
    std::optional<Vec2> vector;
  } cases[] = {
      {"1.5; -2", Vec2(1.5f, -2)}, {"pos=(3;4) then (5;6)", Vec2(3, 4)},
      {" 7 ;8 ", Vec2(7, 8)},      {"no vector", std::nullopt},
      {"1;;2", std::nullopt},      {"-;3", std::nullopt},
      {"1..2;3", std::nullopt},
  };
  for (const auto& [text, vector] : cases) {
    Vec2 found(9);
    EXPECT_EQ(ParsableVector2::TryParseWithKnownFormat(text, found), vector.has_value()) << text;
    EXPECT_EQ(found, vector.value_or(Vec2(0))) << text;
    EXPECT_EQ(ParsableVector2Converter::ConvertFrom(text).Value(), vector.value_or(Vec2(0)));
  }
}

TEST(IListExtensions, MoveAndShuffleKeepEveryItem) {
  std::vector<int> list = {1, 2, 3, 4};
  IListExtensions::Move(list, 0, 3);
  EXPECT_THAT(list, ElementsAre(2, 3, 4, 1));
  IListExtensions::Move(list, 3, 0);
  EXPECT_THAT(list, ElementsAre(1, 2, 3, 4));

  IListExtensions::Shuffle(list);
  EXPECT_THAT(list, testing::UnorderedElementsAre(1, 2, 3, 4));
  std::vector<int> one = {7}, none;
  IListExtensions::Shuffle(one);
  IListExtensions::Shuffle(none);
  EXPECT_THAT(one, ElementsAre(7));
}

}  // namespace
}  // namespace lumo
