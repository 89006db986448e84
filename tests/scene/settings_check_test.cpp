#include "scene/settings_check.h"

#include <gmock/gmock.h>

#include "engine/core/text.h"
#include "engine/io/assets.h"

namespace lumo {
namespace {

bool Names(const Settings::Rule& rule, std::string_view key) {
  const std::vector<std::string_view> wanted = text::Split(rule.path, '.');
  const std::vector<std::string_view> given = text::Split(key, '.');
  return wanted.size() == given.size() &&
         std::ranges::equal(wanted, given, [](std::string_view a, std::string_view b) {
           return a == "*" || a == b;
         });
}

/// The keys of the document that no rule names.
void Unnamed(const Json& json, const std::string& prefix, const std::vector<Settings::Rule>& rules,
             std::vector<std::string>& unnamed) {
  for (const auto& [name, value] : json.AsObject()) {
    const std::string key = prefix.empty() ? name : prefix + "." + name;
    if (std::ranges::none_of(rules, [&](const auto& rule) { return Names(rule, key); })) {
      unnamed.push_back(key);
    }
    if (value.IsObject()) Unnamed(value, key, rules, unnamed);
  }
}

// A key that is shipped but has no rule would be read with a silent fallback.
TEST(SettingsCheck, EveryShippedSettingHasARuleThatItKeeps) {
  const Json shipped = Json::Parse(Assets::Text("settings.json").value());
  std::vector<std::string> unnamed;
  Unnamed(shipped, "", SettingRules(), unnamed);
  EXPECT_THAT(unnamed, testing::IsEmpty());
  EXPECT_NO_THROW(CheckSettings());
}

}  // namespace
}  // namespace lumo
