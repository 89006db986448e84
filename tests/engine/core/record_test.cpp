/*
 * Reads and writes a sample struct as JSON through FromJson and ToJson, both guided by its Fields
 * method, and checks defaults, errors and date arithmetic.
 */
#include "engine/core/record.h"

#include <gtest/gtest.h>

namespace lumo {
namespace {

enum class Mood { Calm, Wild };

struct Sample {
  int count = 7;
  float ratio = 0.1f;
  Mood mood = Mood::Calm;
  DateTime when;
  std::vector<std::string> names;
  std::map<std::string, int64_t> totals;

  // Names each member once for both directions. The order of these calls is the order of the keys
  // in the written JSON.
  void Fields(auto& field) {
    field("count", count);
    field("ratio", ratio);
    field("mood", mood);
    field("when", when);
    field("names", names);
    field("totals", totals);
  }
};

TEST(Record, RoundTripsInDeclaredOrder) {
  // 9007199254740993 is 2^53 + 1, which a double cannot hold, so the total survives only if it
  // stays an integer throughout.
  const std::string text =
      R"({"count":-3,"ratio":0.1,"mood":1,"when":"2027-03-01T09:00:00.25-03:30",)"
      R"("names":["é\n"],"totals":{"a":9007199254740993}})";
  EXPECT_EQ(ToJson(FromJson<Sample>(Json::Parse(text))).Dump(), text);
}

TEST(Record, MissingKeysKeepDefaultsAndUnknownOnesAreIgnored) {
  const auto sample = FromJson<Sample>(Json::Parse(R"({"ratio":2,"other":[1],"names":null})"));
  EXPECT_EQ(sample.count, 7);
  EXPECT_EQ(sample.ratio, 2);
  EXPECT_EQ(sample.when.ToString(), "0001-01-01T00:00:00");
}

TEST(Record, BadTextIsAnError) {
  // Some texts are broken JSON and others hold unfit values: 3e9 exceeds an int, and 1e300 a
  // float. The 100000 open brackets must end in a JsonError, not in an exhausted stack.
  for (const std::string& text : std::vector<std::string>{
           "", "{", "[]", "{} x", R"({"count":"1"})", R"({"count":1.5})", R"({"count":3e9})",
           R"({"ratio":1e300})", R"({"when":"2027-02-30T00:00:00"})",
           R"({"when":"2027-02-03T00:00:00+1"})", R"({"a":)" + std::string(100000, '[')}) {
    EXPECT_THROW(FromJson<Sample>(Json::Parse(text)), JsonError) << text.substr(0, 40);
  }
}

TEST(DateTime, CountsAcrossLeapDaysAndOffsets) {
  const DateTime eve = *DateTime::Parse("2028-02-28T23:59:59+02:00");
  EXPECT_EQ(eve.PlusSeconds(1).ToString(), "2028-02-29T00:00:00+02:00");
  EXPECT_EQ(eve.PlusSeconds(1).DayNumber(), eve.DayNumber() + 1);
  // An offset of +02:00 means local time runs two hours ahead, so 23:59:59 there is 21:59:59 UTC.
  EXPECT_EQ(eve.UnixSeconds(), DateTime::Parse("2028-02-28T21:59:59Z")->UnixSeconds());
  EXPECT_EQ(DateTime::Parse("1970-01-02T00:00:00Z")->UnixSeconds(), 86400);
}

}  // namespace
}  // namespace lumo
