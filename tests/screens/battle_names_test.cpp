/*
 * Checks three text rules of the battle screens: how a typed name is cleaned, which characters its
 * field lets in, and how a number of seconds is shown as a match time.
 */
#include <gtest/gtest.h>

#include "screens/tr_custom_input_validator.h"
#include "screens/tr_pvp_loading.h"
#include "screens/ui_pvp.h"

namespace lumo {
namespace {

TEST(BattleNames, AChangedNameKeepsLettersDigitsSpacesAndUnderscores) {
  // Dropped marks leave no gap, and an accented letter is dropped like a mark.
  for (auto [typed, kept] : {std::pair{"Moth-Queen", "MothQueen"},
                             {" Moth", ""},
                             {"the night owl", "the night owl"},
                             {"  Moth  ", "Moth"},
                             {"Moth_7!", "Moth_7"},
                             {"Mötte", "Mtte"},
                             {"", ""}}) {
    EXPECT_EQ(UIPvP::CleanName(typed), kept) << '"' << typed << '"';
  }
}

TEST(BattleNames, TheFieldTakesOneSpaceAndRefusesMarks) {
  std::u32string text = U"Moth";
  int caret = 2;
  // Validate edits the text and the caret in place: an accepted character goes in at the caret,
  // which moves on by one, while a refused one gives nullopt and changes neither.
  EXPECT_EQ(TR_CustomInputValidator::Validate(text, caret, U'_'), U'_');
  EXPECT_EQ(text, U"Mo_th");
  EXPECT_EQ(caret, 3);
  EXPECT_EQ(TR_CustomInputValidator::Validate(text, caret, U' '), U' ');
  EXPECT_EQ(TR_CustomInputValidator::Validate(text, caret, U' '), std::nullopt);
  EXPECT_EQ(TR_CustomInputValidator::Validate(text, caret, U'-'), std::nullopt);
  EXPECT_EQ(text, U"Mo_ th");
  EXPECT_EQ(caret, 4);
}

TEST(BattleNames, TheMatchTimerShowsMinutesWithinTheHour) {
  // Whole hours fall away, so 3600 seconds start again at 00:00.
  for (auto [seconds, shown] : {std::pair{0, "00:00"}, {75, "01:15"}, {3600, "00:00"}}) {
    EXPECT_EQ(TR_PvPLoading::MatchTime(seconds), shown) << seconds;
  }
}

}  // namespace
}  // namespace lumo
