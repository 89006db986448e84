/*
 * Copies a record text that failed to parse to a second preference key, replacing the copy from an
 * earlier failure.
 */
#include "app/storage/storage_data_base.h"

namespace lumo {

void SetAsideUnreadable(const std::string& key, const std::string& text, const JsonError& error) {
  const std::string copyKey = key + ".unreadable";
  Log::Error("The record {} cannot be read ({}); its text is kept as {}", key, error.what(),
             copyKey);
  Preferences::SetString(copyKey, text);
}

}  // namespace lumo
