#include "engine/core/json.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

namespace lumo {
namespace {

// Small objects are searched and large ones keep the places of their keys; both must agree.
TEST(Json, MembersKeepTheirOrderAndTheLastOfARepeatedKeyWins) {
  for (const int size : {3, 15, 16, 40}) {
    SCOPED_TRACE(size);
    Json built;
    std::string text = "{";
    for (int i = 0; i < size; ++i) {
      built.Set(fmt::format("k{}", i), i);
      text += fmt::format(R"("k{}":{},)", i, i);
    }
    // A repeat in a document: the later value is the one read, in the earlier place.
    text += R"("k1":"again"})";
    Json parsed = Json::Parse(text);
    EXPECT_EQ(parsed["k1"], Json("again"));
    EXPECT_EQ(parsed["k0"], Json(0));
    EXPECT_TRUE(parsed["missing"].IsNull());
    parsed.Set("k1", "set");
    EXPECT_EQ(parsed["k1"], Json("set"));
    EXPECT_EQ(parsed.AsObject()[1].second, Json(1));
    built.Set("k1", "set");
    EXPECT_EQ(parsed.Dump(), built.Dump());
    ASSERT_EQ(built.AsObject().size(), static_cast<size_t>(size));
    EXPECT_EQ(built.AsObject()[1].second, Json("set"));
    EXPECT_EQ(built.AsObject().back().first, fmt::format("k{}", size - 1));

    // A copy keeps its own places: one changed after the copy leaves the other alone.
    Json copy = built;
    copy.Set("new", true);
    copy.Set("k0", "copy");
    EXPECT_TRUE(built["new"].IsNull());
    EXPECT_EQ(built["k0"], Json(0));
    EXPECT_EQ(copy["new"], Json(true));
    EXPECT_EQ(Json(Json::Object(built.AsObject())), built);
  }
}

TEST(Json, DumpWritesOnOneLineOrIndented) {
  const Json value =
      Json::Parse(R"({"a": [1, 2.5, "t\"\n"], "b": {}, "c": [], "d": {"e": null, "f": false}})");
  EXPECT_EQ(value.Dump(), R"({"a":[1,2.5,"t\"\n"],"b":{},"c":[],"d":{"e":null,"f":false}})");
  EXPECT_EQ(value.Dump(2), R"({
  "a": [
    1,
    2.5,
    "t\"\n"
  ],
  "b": {},
  "c": [],
  "d": {
    "e": null,
    "f": false
  }
})");
  EXPECT_EQ(Json(1e300).Dump(), "1e+300");
  EXPECT_EQ(Json(0.1f).Dump(), "0.1");
  EXPECT_EQ(Json(std::string("\xff")).Dump(), "\"\xef\xbf\xbd\"");
  EXPECT_THROW(Json(3).Set("k", 1), JsonError);
}

}  // namespace
}  // namespace lumo
