// The bases of saved records: each is one JSON text under one key of the preference store.
#pragma once

#include <optional>
#include <string>

#include "engine/core/log.h"
#include "engine/core/record.h"
#include "engine/io/preferences.h"

namespace lumo {

/// Keeps a stored text that could not be read under `key` + ".unreadable", so that the next save
/// does not destroy it.
void SetAsideUnreadable(const std::string& key, const std::string& text, const JsonError& error);

/// The record stored under `key` as `text`, or nothing when the text cannot be read as one.
template <class T>
std::optional<T> ReadStored(const std::string& key, const std::string& text) {
  try {
    return FromJson<T>(Json::Parse(text));
  } catch (const JsonError& error) {
    SetAsideUnreadable(key, text, error);
    return std::nullopt;
  }
}

/// The studio's base. T is the record that derives from it.
class StorageDataBase {
 public:
  /// The stored record, or a default one. This one is left as it is.
  template <class T>
  [[nodiscard]] T LoadData() const {
    return LoadData<T>(saveName);
  }
  /// Does not flush the store.
  template <class T>
  void SaveData() const {
    SaveData<T>(saveName);
  }

  template <class T>
  std::string ToJSonString() const {
    return ToJson(static_cast<const T&>(*this)).Dump(2);
  }
  /// Throws JsonError on a text that is not a T.
  template <class T>
  static T FromJSonString(std::string_view text) {
    return FromJson<T>(Json::Parse(text));
  }

 protected:
  template <class T>
  static T LoadData(const std::string& key) {
    if (!Preferences::Has(key)) return T();
    const std::string text = Preferences::GetString(key);
    Log::Error("sJSonData Load: {} {}", key, text);
    return ReadStored<T>(key, text).value_or(T());
  }
  template <class T>
  void SaveData(const std::string& key) const {
    const std::string text = ToJSonString<T>();
    Log::Error("sJSonData Save: {} {}", key, text);
    Preferences::SetString(key, text);
  }

  std::string saveName = "StorageData";
};

namespace framework {

/// The framework's base: every subclass shares one key, and the text is not indented.
class StorageDataBase {
 public:
  /// Nothing when no readable record is stored.
  template <class T>
  static std::optional<T> LoadData() {
    return LoadData<T>(saveName);
  }
  template <class T>
  void SaveData() const {
    SaveData<T>(saveName);
  }

  template <class T>
  std::string ToJSonString() const {
    return ToJson(static_cast<const T&>(*this)).Dump();
  }
  template <class T>
  static T FromJSonString(std::string_view text) {
    return FromJson<T>(Json::Parse(text));
  }

 protected:
  template <class T>
  static std::optional<T> LoadData(const std::string& key) {
    if (!Preferences::Has(key)) return std::nullopt;
    const std::string text = Preferences::GetString(key);
    Log::Error("sJSonData Load: {}", text);
    return ReadStored<T>(key, text);
  }
  template <class T>
  void SaveData(const std::string& key) const {
    const std::string text = ToJSonString<T>();
    Log::Error("sJSonData Save: {}", text);
    Preferences::SetString(key, text);
  }

 private:
  static constexpr const char* saveName = "StorageData";
};

}  // namespace framework

}  // namespace lumo
