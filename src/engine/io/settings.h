// The values of assets/settings.json, by dotted path ("network.pingTargets"). Main thread only.
#pragma once

#include <limits>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/json.h"

namespace lumo {

/// A value that is missing gives the fallback; one of the wrong kind does too, with a warning.
/// Check, at launch, ends the run on a value that breaks its rule, so that those never arise.
class Settings {
 public:
  /// What a value must be. A section is an object of further values.
  enum class Kind { Flag, WholeNumber, Number, Text, Texts, Section };
  struct Rule {
    /// A "*" stands for any one key.
    std::string path;
    Kind kind;
    double min = -std::numeric_limits<float>::max();
    double max = std::numeric_limits<float>::max();
  };
  /// A whole number fits an int unless the rule narrows it.
  static Rule WholeNumber(std::string path);

  /// Ends the run (Faults::Fatal), naming the file and the key, at the first value present that
  /// breaks its rule. Values that no rule names are left alone.
  static void Check(std::span<const Rule> rules);

  /// Reads the file afresh, keeping the overrides, and throws JsonError if it is malformed. A
  /// missing file is an empty one. The first lookup of a run does this if nobody has.
  static void Load();

  /// Null if there is none.
  static const Json& Get(std::string_view path);
  static bool Bool(std::string_view path, bool fallback = false);
  static int Int(std::string_view path, int fallback = 0);
  static float Float(std::string_view path, float fallback = 0);
  static std::string String(std::string_view path, std::string fallback = {});
  static std::vector<std::string> Strings(std::string_view path,
                                          std::vector<std::string> fallback = {});

  /// Replaces a value until the run ends.
  static void Override(std::string_view path, Json value);
};

}  // namespace lumo
