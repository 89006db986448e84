// The key/value store that outlives a run. Changes stay in memory until flushed. Main thread only.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "engine/core/json.h"

namespace lumo {

/// A key holds one value of one kind; reading it as another gives the fallback.
class Preferences {
 public:
  /// Loads `file`, under any values already set, and flushes to it until the run ends. A damaged
  /// file is set aside under a new name and the store starts empty. False, with the reason logged,
  /// if it cannot be used.
  static bool Open(const std::filesystem::path& file);
  /// Writes every change in one transaction. A failure is logged, and the changes wait for the next
  /// flush. With no file open there is nothing to do.
  static bool Flush();

  static bool Has(std::string_view key);
  /// The value of whatever kind; null if there is none.
  static Json Get(std::string_view key);
  static std::string GetString(std::string_view key, std::string fallback = {});
  static int GetInt(std::string_view key, int fallback = 0);
  static float GetFloat(std::string_view key, float fallback = 0);

  static void SetString(std::string_view key, std::string value);
  static void SetInt(std::string_view key, int value);
  static void SetFloat(std::string_view key, float value);
  static void Delete(std::string_view key);
  static void DeleteAll();
};

}  // namespace lumo
