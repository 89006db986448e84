/*
 * Tests small value helpers that need no scene: natural ordering of file names, splitting a number
 * into digits, reading a vector out of text, and list moves. The comparator gets the most
 * attention, because std::sort has undefined behaviour with an order that is not strict and weak.
 * Its rules are therefore checked over each pair and triple of a generated set of names, and then
 * by sorting that set from several shuffled starts.
 */
#include <random>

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
  // Only the part after the folder counts, so the file under songs takes its place by its 10. The
  // twenty nines exceed a 64-bit integer and still sort last.
  std::ranges::stable_sort(names, AlphanumComparatorFast());
  EXPECT_THAT(names, ElementsAre("take01.mp3", "take2.mp3", "take9.mp3", "songs/take10.mp3",
                                 "take99999999999999999999.mp3"));

  EXPECT_EQ(AlphanumComparatorFast::Compare("a/x1", "b/x1"), 0);
  // An absent name compares as equal to a present one instead of before or after it.
  EXPECT_EQ(AlphanumComparatorFast::Compare(std::nullopt, "x"), 0);
  EXPECT_LT(AlphanumComparatorFast::Compare("x", "x1"), 0);
}

TEST(AlphanumComparatorFast, IsAStrictWeakOrderOverTrickyNames) {
  // Every name of up to three pieces made of letters in both cases, leading zeros, numbers of equal
  // value and letters after digits, and two names that differ only in their folder.
  const std::vector<std::string> pieces = {"a", "b", "B", "1", "01", "10", "-"};
  // With 7 pieces the set has 2 + 7 + 49 + 343 = 401 names.
  std::vector<std::string> names = {"x/a1", "y/a1"};
  for (const std::string& first : pieces) {
    names.push_back(first);
    for (const std::string& second : pieces) {
      names.push_back(first + second);
      for (const std::string& third : pieces) names.push_back(first + second + third);
    }
  }
  const size_t n = names.size();
  // Each pair is compared once and kept, since the loops below look results up for some 64 million
  // triples.
  std::vector<std::vector<char>> less(n, std::vector<char>(n));
  for (size_t i = 0; i < n; ++i) {
    for (size_t j = 0; j < n; ++j) less[i][j] = AlphanumComparatorFast()(names[i], names[j]);
  }
  const auto equivalent = [&](size_t i, size_t j) { return !less[i][j] && !less[j][i]; };
  // The loops stop after five faults, so a broken comparator does not flood the output.
  int faults = 0;
  for (size_t i = 0; i < n && faults < 5; ++i) {
    if (less[i][i]) ADD_FAILURE() << names[i] << " < itself", ++faults;
    for (size_t j = 0; j < n && faults < 5; ++j) {
      if (less[i][j] && less[j][i]) ADD_FAILURE() << names[i] << " <> " << names[j], ++faults;
      for (size_t k = 0; k < n && faults < 5; ++k) {
        if (less[i][j] && less[j][k] && !less[i][k]) {
          ADD_FAILURE() << names[i] << " < " << names[j] << " < " << names[k], ++faults;
        }
        // Being equivalent must carry over too. If a matched b and b matched c while a sorted
        // before c, the place of b would be undefined.
        if (equivalent(i, j) && equivalent(j, k) && !equivalent(i, k)) {
          ADD_FAILURE() << names[i] << " ~ " << names[j] << " ~ " << names[k], ++faults;
        }
      }
    }
  }
  // So a sort has one answer, whatever order the names come in.
  std::vector<std::string> sorted = names;
  std::ranges::sort(sorted, AlphanumComparatorFast());
  ASSERT_TRUE(std::ranges::is_sorted(sorted, AlphanumComparatorFast()));
  // A fixed seed makes a failing order come back on the next run.
  std::mt19937 shuffle(7);
  for (int round = 0; round < 4; ++round) {
    std::vector<std::string> again = names;
    std::ranges::shuffle(again, shuffle);
    std::ranges::sort(again, AlphanumComparatorFast());
    for (size_t i = 0; i < n; ++i) {
      // Compared by the comparator and not as strings, because equivalent names such as x/a1 and
      // y/a1 may come out in either order.
      ASSERT_EQ(AlphanumComparatorFast::Compare(again[i], sorted[i]), 0) << again[i] << " " << i;
    }
  }
  // Leading zeros decide only when all else is equal: 01 and 1 tie here, so the missing b puts a01
  // first, whereas a1 comes before a01 on the zeros alone.
  EXPECT_LT(AlphanumComparatorFast::Compare("a01", "a1b"), 0);
  EXPECT_LT(AlphanumComparatorFast::Compare("a1", "a01"), 0);
}

TEST(StaticHelper, GivesTheDigitsMostSignificantFirst) {
  EXPECT_THAT(StaticHelper::GetDigits(305), ElementsAre(3, 0, 5));
  EXPECT_THAT(StaticHelper::GetDigits(0), ElementsAre(0));
  // A negative number gives a leading 0 and then digits that each carry the sign.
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
    // Starting from 9 shows that a failed parse overwrites the output with zero. The converter
    // also gives zero then, so only the bool tells failure from a real zero pair.
    Vec2 found(9);
    EXPECT_EQ(ParsableVector2::TryParseWithKnownFormat(text, found), vector.has_value()) << text;
    EXPECT_EQ(found, vector.value_or(Vec2(0))) << text;
    EXPECT_EQ(ParsableVector2Converter::ConvertFrom(text).Value(), vector.value_or(Vec2(0)));
  }
}

TEST(IListExtensions, MoveAndShuffleKeepEveryItem) {
  std::vector<int> list = {1, 2, 3, 4};
  // The target index counts after the item has been taken out: 1 leaves 2, 3, 4 and goes in at
  // index 3, the end.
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
