/*
 * Checks strict UTF-8 and number parsing at their edges.
 */
#include "engine/core/text.h"

#include <gtest/gtest.h>

namespace lumo {
namespace {

TEST(Text, Utf8RoundTripsAndMalformedBytesAreReplaced) {
  EXPECT_EQ(text::DecodeUtf8("aé€🏮"), U"aé€🏮");
  EXPECT_EQ(text::EncodeUtf8(U"aé€🏮"), "aé€🏮");
  // In turn a stray continuation byte, an overlong form, a cut sequence, a surrogate and a value
  // above U+10FFFF. Each becomes a single U+FFFD, and the following z survives.
  for (const char* bad : {"\x80", "\xC0\xAF", "\xE2\x82", "\xED\xA0\x80", "\xF4\x90\x80\x80"}) {
    EXPECT_EQ(text::DecodeUtf8(std::string(bad) + "z"), U"\uFFFDz");
  }
}

TEST(Text, ParsesOnlyWholeNumbersThatFit) {
  EXPECT_EQ(text::Parse<int>(" +12\r"), 12);
  for (const char* bad : {"", "+", "+-1", "1x", "1.5", "2147483648"}) {
    EXPECT_FALSE(text::Parse<int>(bad)) << bad;
  }
}

}  // namespace
}  // namespace lumo
