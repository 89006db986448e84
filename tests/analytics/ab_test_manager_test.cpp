/*
 * Checks how a user is placed in an A/B test: the list is read from remote config, tests are
 * filtered by country and state, and a draw or a stored choice picks the test and option. Each
 * test builds a scene with a given list and fixed draws, stores a previous choice if it needs one,
 * and only then calls Initialize, which does the placing.
 */
#include <gmock/gmock.h>

#include "analytics/ab_test_manager_base.h"
#include "analytics_fixture.h"
#include "engine/io/preferences.h"
#include "services/remote_config_service.h"
#include "support/log_capture.h"

namespace lumo::TFramework::ABTest {
namespace {

using testing::ElementsAre;

/// A manager whose draws are given in turn, over the tests listed under "listABTest".
struct ABScene {
  explicit ABScene(const std::string& list, std::vector<int> draws = {}, std::string country = "US")
      : fixture() {
    // The list has to be in the remote defaults before Initialize reads it.
    RemoteConfigService::Current().SetDefaults(Json().Set("listABTest", list));
    manager = &fixture.scene.Add<ABTestManagerBase>();
    // Ignores the requested range and hands out the draws in turn. A draw beyond those given
    // throws, so a scene without draws also shows that none was made. The lambda holds this
    // object's address, so the scene must stay where it was built.
    manager->randomInt = [this, draws](int) { return draws.at(drawn++); };
    manager->SetCountryCode(country);
  }
  AnalyticsFixture fixture;
  ABTestManagerBase* manager;
  size_t drawn = 0;
};

// The extra text is pasted in just before the closing brace, so it must begin with a comma. The
// default lets every country in.
std::string Model(const std::string& name, const std::string& state, int percent,
                  const std::string& extra = R"(, "include": "all")") {
  return R"({"abName": ")" + name + R"(", "listOptName": ["a", "b"], "listOptData": ["A", "B"],)" +
         R"( "percentUser": )" + std::to_string(percent) + R"(, "state": ")" + state + "\"" +
         extra + "}";
}

// The result is an object with its own "listABTest" member, and it is stored as text under the
// remote key of the same name.
std::string List(std::initializer_list<std::string> tests) {
  std::string joined;
  for (const std::string& test : tests) joined += (joined.empty() ? "" : ",") + test;
  return R"({"listABTest": [)" + joined + "]}";
}

// The shares 10 and 20 leave 100 - 30 = 70 for no test. The first draw picks the test and the
// second, 0, picks option "a", which is then reported as "first_a" or "second_a".
TEST(ABTestThreaded, TheDrawLeavesMostUsersOutAndSharesTheRestByWeight) {
  // Weights 70, 10, 20: below 70 no test, 70 to 79 the first, 80 and up the second.
  for (const auto& [draw, joined] :
       {std::pair{69, ""}, {70, "first"}, {79, "first"}, {80, "second"}}) {
    ABScene scene(List({Model("first", "RUN", 10), Model("second", "RUN", 20)}), {draw, 0});
    scene.manager->Initialize();
    const auto& current = scene.manager->curABTestModel;
    EXPECT_EQ(current ? current->abName : "", joined) << draw;
    if (current) {
      EXPECT_EQ(scene.manager->GetABTestOption(joined), 0);
      EXPECT_EQ(scene.manager->GetABTestData(joined), "A");
      EXPECT_THAT(scene.fixture.Names("analytics"), ElementsAre(std::string(joined) + "_a"));
    }
  }
}

// The user comes back with option 1 stored. A running test keeps it, a focused one moves the user
// to its option 0, and a stopped one gives -1.
TEST(ABTestThreaded, AReturningUserKeepsARunningTestTakesAFocusedOneAndLosesAStoppedOne) {
  for (const auto& [state, focus, option] :
       {std::tuple{"RUN", -1, 1}, {"FOCUS", 0, 0}, {"STOP", -1, -1}}) {
    ABScene scene(List(
        {Model("t", state, 50, R"(, "include": "all", "focusOpIdx": )" + std::to_string(focus))}));
    Preferences::SetString("ABTEST_CURRENT", R"({"abName": "t", "focusOpIdx": 1})");
    scene.manager->Initialize();
    EXPECT_EQ(scene.manager->GetABTestOption("t"), option) << state;
  }
}

// "AUS" lets in a user from "US" because it contains those letters. "All" and "all" both mean
// every country, yet the exclusion still removes the last case.
TEST(ABTestThreaded, CountriesMatchAsSubstringsAndExclusionsWin) {
  const struct {
    const char* include;
    const char* exclude;
    bool kept;
  } cases[] = {{"AUS", "", true}, {"VN,JP", "", false}, {"All", "", true}, {"all", "US", false}};
  for (const auto& test : cases) {
    ABScene scene(List({Model("t", "RUN", 100,
                              std::string(R"(, "include": ")") + test.include +
                                  R"(", "exclude": ")" + test.exclude + "\"")}),
                  {0, 0});
    scene.manager->Initialize();
    EXPECT_EQ(scene.manager->lAllABTest->size(), test.kept ? 1u : 0u) << test.include;
  }
}

// In the last list the running shares add up to 2,000,000,000 + 147,483,648 = 2^31, one more than
// a 32-bit int can hold. Initialization still completes in each case, with an empty list and one
// log line.
TEST(ABTestThreaded, AListThatIsNotValidOrHasNegativeOrUncountableSharesGivesNoTest) {
  for (const std::string& list : {std::string("{not json"), std::string(R"({"listABTest": 3})"),
                                  List({Model("t", "RUN", -20), Model("u", "RUN", 10)}),
                                  List({Model("t", "RUN", 2'000'000'000), Model("u", "STOP", 100),
                                        Model("v", "RUN", 147'483'648)})}) {
    LogCapture log;
    ABScene scene(list, {0, 0});
    scene.manager->Initialize();
    EXPECT_TRUE(scene.manager->init);
    EXPECT_FALSE(scene.manager->curABTestModel) << list;
    EXPECT_TRUE(scene.manager->lAllABTest->empty());
    EXPECT_EQ(log.Count("no test runs"), 1) << list;
  }
}

// Neither the list nor the stored choice names a focused option, so the index is -1 and the data
// is empty, though the user is still in the test.
TEST(ABTestThreaded, AFocusedTestWithoutAnOptionGivesNone) {
  ABScene scene(List({Model("t", "FOCUS", 10)}));
  Preferences::SetString("ABTEST_CURRENT", R"({"abName": "t", "state": "FOCUS"})");
  scene.manager->Initialize();
  EXPECT_EQ(scene.manager->GetABTestOption("t"), -1);
  EXPECT_EQ(scene.manager->GetABTestData("t"), "");
}

}  // namespace
}  // namespace lumo::TFramework::ABTest
