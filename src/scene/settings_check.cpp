/*
 * Puts together the rules that the settings are checked against and runs the check. Most keys are
 * listed by hand, while records that describe their own fields get their rules from those fields,
 * and the table setup adds its own. Each rule pairs a dotted path with the kind of value expected
 * there.
 */
#include "scene/settings_check.h"

#include <type_traits>

#include "ads/ads_settings.h"
#include "engine/io/settings.h"
#include "gameplay/game_play_constant.h"
#include "scene/table_setup.h"

namespace lumo {
namespace {

using Kind = Settings::Kind;
using Rule = Settings::Rule;

/// A rule for each field of a record that is read from the section at `path`.
template <class Record>
void AddFields(std::vector<Rule>& rules, const std::string& path) {
  // The record is default-constructed just to learn its field names and types; the values in it
  // are never looked at.
  Record record;
  rules.push_back({path, Kind::Section});
  // Fields calls this once per member with a name and the member. A field called "speed" in the
  // section "gameplay" would get the key "gameplay.speed".
  auto field = [&](std::string_view name, const auto& member) {
    using Member = std::remove_cvref_t<decltype(member)>;
    const std::string key = path + "." + std::string(name);
    // The flag test must come before the whole number test, because bool counts as an integral
    // type in C++ and would otherwise be given a number's rule.
    if constexpr (std::is_same_v<Member, bool>) {
      rules.push_back({key, Kind::Flag});
    } else if constexpr (std::is_integral_v<Member>) {
      rules.push_back(Settings::WholeNumber(key));
    } else if constexpr (std::is_floating_point_v<Member>) {
      rules.push_back({key, Kind::Number});
    } else {
      // Any member type other than a flag, a number or a string stops the build here, so a new
      // kind of field can't slip through without a rule.
      static_assert(std::is_same_v<Member, std::string>);
      rules.push_back({key, Kind::Text});
    }
  };
  record.Fields(field);
}

}  // namespace

// Keys written out here have to be kept in step by hand with the code that reads them.
std::vector<Rule> SettingRules() {
  std::vector<Rule> rules{
      {"characters", Kind::Section},
      {"characters.baseUrl", Kind::Text},
      {"encryption", Kind::Section},
      {"encryption.gameKey", Kind::Text},
      {"contentTool", Kind::Section},
      {"contentTool.driveFolder", Kind::Text},
      {"contentTool.isEnableContentTool", Kind::Flag},
      {"contentTool.contentURL", Kind::Text},
      {"contentTool.isUseGoogleDrive", Kind::Flag},
      {"contentTool.folderID", Kind::Text},
      {"content", Kind::Section},
      {"content.passPhrase", Kind::Text},
      {"content.salt", Kind::Text},
      {"links", Kind::Section},
      {"links.privacy", Kind::Text},
      {"links.terms", Kind::Text},
      {"network", Kind::Section},
      {"network.pingTargets", Kind::Texts},
      {"network.fallbackPingTarget", Kind::Text},
      {"network.pingIntervalSeconds", Kind::Number, 0},
      {"network.pingTimeOutSeconds", Kind::Number, 0},
      Settings::WholeNumber("network.pingStrikes"),
      {"network.loopbackIsNetwork", Kind::Flag},
      Settings::WholeNumber("network.maxResponseBytes"),
      Settings::WholeNumber("network.stallSeconds"),
      {"appPlatform", Kind::Section},
      {"appPlatform.analytics", Kind::Flag},
      {"appPlatform.messaging", Kind::Flag},
      {"appPlatform.remoteConfig", Kind::Flag},
      {"appPlatform.dependencyStatus", Kind::Text},
      {"remoteConfig", Kind::Section},
      {"remoteConfig.url", Kind::Text},
      {"remoteConfig.timeoutSeconds", Kind::Number, 0},
      {"remoteConfig.expiryHours", Kind::Number, 0},
      {"analytics", Kind::Section},
      Settings::WholeNumber("analytics.maxFileBytes"),
      {"analytics.debugLog", Kind::Flag},
      {"ads", Kind::Section},
      {"ads.fill", Kind::Flag},
      {"ads.providers", Kind::Texts},
      {"ads.collapsibleAdUnit", Kind::Text},
      {"ads.providerSettings", Kind::Section},
      {"ads.providerSettings.*", Kind::Section},
      {"ads.crossPromotion", Kind::Section},
      {"ads.crossPromotion.androidSecretKey", Kind::Text},
      {"ads.crossPromotion.iosSecretKey", Kind::Text},
  };
  // A field added to a record's Fields gets its rule through these calls, with no change to the
  // list above. The path must be the section the record is read from.
  AddFields<GamePlayConstant>(rules, "gameplay");
  AddFields<IronsourceInitSettings>(rules, "ads.providerSettings.IronSource");
  // The table rules are moved one by one onto the end, after the sections and fields above.
  for (Rule& rule : TableSettingRules()) rules.push_back(std::move(rule));
  return rules;
}

// The rules are built afresh on every call and are not kept once the check is done.
void CheckSettings() { Settings::Check(SettingRules()); }

}  // namespace lumo
