#include "analytics/ab_test_manager_base.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <numeric>

#include "analytics/analytic_service.h"
#include "analytics/firebase_manager.h"
#include "app/device/platform_utils.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/record.h"
#include "engine/io/preferences.h"

namespace lumo::TFramework::ABTest {
namespace {

constexpr std::pair<const char*, ABTestState> kStates[] = {
    {"NONE", ABTestState::NONE},
    {"STOP", ABTestState::STOP},
    {"RUN", ABTestState::RUN},
    {"FOCUS", ABTestState::FOCUS},
};

std::string Lower(std::string text) {
  std::ranges::transform(text, text.begin(), [](unsigned char c) { return std::tolower(c); });
  return text;
}

}  // namespace

ABTestState ABTestModel::GetState() {
  if (_state == ABTestState::NONE) _state = ToEnum(state, ABTestState::STOP);
  return _state;
}

ABTestState ABTestModel::ToEnum(const std::string& text, ABTestState fallback) {
  for (const auto& [name, value] : kStates) {
    if (text == name) return value;
  }
  Log::Warning("{} undefined", text);
  return fallback;
}

std::string ABTestManagerBase::RemoteString(const std::string& key) const {
  const auto firebase = FirebaseManager::Instance();
  return firebase ? firebase->GetStringValueRemoteConfig(key, "") : "";
}

std::string ABTestManagerBase::GetABTestString() {
  std::vector<std::string> keys;
  if (PlatformUtils::IsEditor()) {
    keys.push_back("listABTest_editor");
  } else {
    std::string version = Application::Version();
    std::ranges::replace(version, '.', '_');
    const std::string key = "listABTest_" + version;
    if (PlatformUtils::IsAndroid()) keys.push_back(key + "a");
    if (PlatformUtils::IsIOS()) keys.push_back(key + "i");
    keys.push_back(key);
  }
  for (const std::string& key : keys) {
    std::string text = RemoteString(key);
    if (text.empty()) continue;
    if (showDebugLog) {
      Log::Info("AbtestFile {}", key);
      Log::Info("AbtestString {}", text);
    }
    return text;
  }
  return "";
}

std::vector<ABTestModel> ABTestManagerBase::GetListAllABTest() {
  std::string text = GetABTestString();
  if (text.empty()) text = RemoteString("listABTest");
  if (text.empty()) return {};
  try {
    auto list = FromJson<ListABTestModel>(Json::Parse(text)).listABTest;
    if (std::ranges::any_of(list, [](const ABTestModel& model) { return model.percentUser < 0; })) {
      Log::Warning("The A/B test list gives a test a negative share of users; no test runs");
      return {};
    }
    // The draw adds the shares up, so their sum must be a count that it can hold.
    int64_t shares = 0;
    for (const ABTestModel& model : list) shares += model.percentUser;
    if (shares > std::numeric_limits<int>::max()) {
      Log::Warning(
          "The A/B test list gives its tests more shares of users than can be counted; "
          "no test runs");
      return {};
    }
    return list;
  } catch (const JsonError& error) {
    Log::Warning("The A/B test list cannot be read ({}); no test runs", error.what());
    return {};
  }
}

bool ABTestManagerBase::PassesCountry(const ABTestModel& model) const {
  const std::string include = model.include.value_or("");
  const std::string exclude = model.exclude.value_or("");
  const bool included = !include.empty() &&
                        ((!countryCode.empty() && include.find(countryCode) != std::string::npos) ||
                         Lower(include).find("all") != std::string::npos);
  const bool excluded =
      !exclude.empty() && !countryCode.empty() && exclude.find(countryCode) != std::string::npos;
  return included && !excluded;
}

int ABTestManagerBase::GetIndexRandom(const std::vector<int>& weights) {
  const int total = std::accumulate(weights.begin(), weights.end(), 0);
  if (showDebugLog) Log::Info("sum: {}", total);
  const int r = total <= 0 ? 0 : (randomInt ? randomInt(total) : Random::Range(0, total));
  if (showDebugLog) Log::Info("ran: {}", r);
  int result = 0, running = 0;
  for (size_t i = 0; i < weights.size(); ++i) {
    if (running <= r) result = static_cast<int>(i);
    running += weights[i];
  }
  return result;
}

void ABTestManagerBase::Initialize() {
  if (!lAllABTest) lAllABTest = GetListAllABTest();
  std::erase_if(*lAllABTest, [this](const ABTestModel& model) { return !PassesCountry(model); });

  const std::string stored = Preferences::GetString(kStoreKey, "");
  if (stored.empty()) {
    if (showDebugLog) Log::Info("ABTest new user");
    std::vector<ABTestModel*> running;
    for (ABTestModel& model : *lAllABTest) {
      if (model.GetState() == ABTestState::RUN) running.push_back(&model);
    }
    if (!running.empty()) {
      int shares = 0;
      for (const ABTestModel* model : running) shares += model->percentUser;
      std::vector<int> weights{std::max(0, 100 - shares)};
      for (const ABTestModel* model : running) weights.push_back(model->percentUser);
      if (showDebugLog) Log::Info("listPercent: {}", weights.size());
      const int index = GetIndexRandom(weights);
      if (showDebugLog) Log::Info("ABChoose: {}", index);
      if (index > 0) {
        curABTestModel = *running[index - 1];
        ChooseABTestOption(*curABTestModel);
        if (showDebugLog) {
          Log::Info("New user choose model {} focusOpIdx {}", curABTestModel->abName,
                    curABTestModel->focusOpIdx);
        }
      }
    }
  } else {
    std::optional<ABTestModel> kept;
    try {
      kept = FromJson<ABTestModel>(Json::Parse(stored));
    } catch (const JsonError&) {
      Log::Info("parse Json ABTEST_CURRENT error");
    }
    if (kept) {
      for (ABTestModel& model : *lAllABTest) {
        if (model.abName != kept->abName) continue;
        if (model.GetState() == ABTestState::RUN) {
          curABTestModel = kept;
          if (showDebugLog)
            Log::Warning("Old user continue model {} focusIdx {}", kept->abName, kept->focusOpIdx);
        } else if (model.GetState() == ABTestState::FOCUS) {
          curABTestModel = model;
          Store(model);
          if (showDebugLog)
            Log::Warning("Old user update model {} focusIdx {}", kept->abName, kept->focusOpIdx);
        }
      }
    }
  }
  init = true;
}

void ABTestManagerBase::ChooseABTestOption(ABTestModel& model) {
  const int n = model.listOptName ? static_cast<int>(model.listOptName->size()) : 0;
  std::vector<int> weights;
  for (int i = 0; i + 1 < n; ++i) weights.push_back(100 / n);
  weights.push_back(100 - (n > 1 ? (n - 1) * (100 / n) : 0));
  model.focusOpIdx = GetIndexRandom(weights);
  if (showDebugLog) Log::Info("model.focusOpIdx: {}", model.focusOpIdx);
  if (model.focusOpIdx >= 0 && model.focusOpIdx < n) {
    if (const auto analytics = AnalyticService::Instance())
      analytics->LogEvent(model.abName + "_" + (*model.listOptName)[model.focusOpIdx]);
  } else {
    Log::Error("EventName error");
  }
  Store(model);
}

void ABTestManagerBase::Store(const ABTestModel& model) const {
  Preferences::SetString(kStoreKey, ToJson(model).Dump());
  Preferences::Flush();
}

ABTestModel* ABTestManagerBase::GetModelAB(const std::string& name) {
  if (!lAllABTest) return nullptr;
  const auto found = std::ranges::find(*lAllABTest, name, &ABTestModel::abName);
  return found == lAllABTest->end() ? nullptr : &*found;
}

int32_t ABTestManagerBase::GetABTestOption(const std::string& name) {
  if (!init || !isEnabled || !curABTestModel) return -1;
  ABTestModel* model = GetModelAB(name);
  if (!model) return -1;
  if (model->abName == curABTestModel->abName) return curABTestModel->focusOpIdx;
  if (model->GetState() == ABTestState::FOCUS) return model->focusOpIdx;
  return -1;
}

std::string ABTestManagerBase::GetABTestData(const std::string& name) {
  if (!init || !curABTestModel) return "";
  ABTestModel* model = GetModelAB(name);
  if (!model) return "";
  const auto at = [](const ABTestModel& from, int index) -> std::string {
    if (!from.listOptData || index < 0 || index >= static_cast<int>(from.listOptData->size()))
      return "";
    return (*from.listOptData)[index];
  };
  if (model->state == "FOCUS") return at(*model, model->focusOpIdx);
  if (model->abName == curABTestModel->abName)
    return at(*curABTestModel, curABTestModel->focusOpIdx);
  return "";
}

}  // namespace lumo::TFramework::ABTest
