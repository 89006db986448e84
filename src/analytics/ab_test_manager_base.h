// Puts the player into at most one running A/B test, and one of its options, from the tests that
// remote configuration lists; the choice is kept so that the player stays in the same group.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/singleton_mono.h"

namespace lumo::TFramework::ABTest {

enum class ABTestState { NONE = 0, STOP = 1, RUN = 2, FOCUS = 3 };

class ABTestModel {
 public:
  std::string abName;
  std::optional<std::vector<std::string>> listOptName, listOptData;
  int32_t percentUser = 10;
  std::string state = "FOCUS";
  int32_t focusOpIdx = -1;
  std::optional<std::string> include, exclude;

  /// Parsed from `state` on first use; a text that names no state is STOP.
  ABTestState GetState();
  static ABTestState ToEnum(const std::string& text, ABTestState fallback);

  void Fields(auto& field) {
    field("abName", abName);
    field("listOptName", listOptName);
    field("listOptData", listOptData);
    field("percentUser", percentUser);
    field("state", state);
    field("focusOpIdx", focusOpIdx);
    field("include", include);
    field("exclude", exclude);
  }

 private:
  ABTestState _state = ABTestState::NONE;
};

struct ListABTestModel {
  std::vector<ABTestModel> listABTest;

  void Fields(auto& field) { field("listABTest", listABTest); }
};

/// A framework part: a game's own manager derives from it, sets the country code and calls
/// Initialize once remote configuration has been fetched. Main thread only.
class ABTestManagerBase : public SingletonMono<ABTestManagerBase> {
 public:
  static constexpr const char* kStoreKey = "ABTEST_CURRENT";

  bool showDebugLog = false;
  bool init = false;
  std::optional<std::vector<ABTestModel>> lAllABTest;
  std::optional<ABTestModel> curABTestModel;
  bool isEnabled = true;
  std::string countryCode;

  /// Draws in [0, total); the game's random numbers unless a test sets it.
  std::function<int(int total)> randomInt;

  void SetCountryCode(const std::string& code) { countryCode = code; }
  void Initialize();

  /// Nothing is listed when the text is not a valid list, or a test in it has a negative share.
  std::vector<ABTestModel> GetListAllABTest();
  std::string GetABTestString();
  ABTestModel* GetModelAB(const std::string& name);
  int32_t GetABTestOption(const std::string& name);
  std::string GetABTestData(const std::string& name);

  int GetIndexRandom(const std::vector<int>& weights);

 private:
  std::string RemoteString(const std::string& key) const;
  bool PassesCountry(const ABTestModel& model) const;
  void ChooseABTestOption(ABTestModel& model);
  void Store(const ABTestModel& model) const;
};

}  // namespace lumo::TFramework::ABTest
