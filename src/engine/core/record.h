// Reads and writes plain records as JSON. A record lists its stored fields once, in order:
//
//   void Fields(auto& field) {
//     field("coin", coin);
//     field("playerName", playerName);
//   }
#pragma once

#include <map>
#include <optional>
#include <type_traits>
#include <utility>

#include "engine/core/date_time.h"
#include "engine/core/json.h"

namespace lumo {

namespace record_detail {
template <class T>
concept Map = requires {
  typename T::mapped_type;
};
template <class T>
concept List = requires(T list) {
  list.emplace_back();
};
template <class T>
concept Optional = requires(T value) {
  value.has_value();
};
}  // namespace record_detail

/// Takes numbers, flags, text, enumerations (as numbers), dates, optionals, lists, maps keyed by
/// text, and records of these.
template <class T>
Json ToJson(const T& value) {
  if constexpr (std::is_enum_v<T>) {
    return static_cast<int64_t>(value);
  } else if constexpr (std::is_same_v<T, DateTime>) {
    return value.ToString();
  } else if constexpr (std::is_convertible_v<T, Json>) {
    return value;
  } else if constexpr (record_detail::Optional<T>) {
    return value ? ToJson(*value) : Json();
  } else if constexpr (record_detail::List<T>) {
    Json::Array array;
    for (const auto& item : value) array.push_back(ToJson(item));
    return array;
  } else {
    Json::Object object;
    auto field = [&](std::string_view name, const auto& member) {
      object.emplace_back(name, ToJson(member));
    };
    if constexpr (record_detail::Map<T>) {
      for (const auto& [key, item] : value) field(key, item);
    } else {
      const_cast<T&>(value).Fields(field);  // One list serves both directions; this one only reads.
    }
    return object;
  }
}

/// A missing or null member keeps its value, and an unknown one is ignored. A value of the wrong
/// kind, or out of range, throws JsonError.
template <class T>
void FromJson(const Json& json, T& value) {
  if (json.IsNull()) return;
  if constexpr (std::is_same_v<T, Json>) {
    value = json;
  } else if constexpr (std::is_same_v<T, bool>) {
    value = json.AsBool();
  } else if constexpr (std::is_enum_v<T>) {
    std::underlying_type_t<T> number{};
    FromJson(json, number);
    value = static_cast<T>(number);
  } else if constexpr (std::is_integral_v<T>) {
    if (!std::in_range<T>(json.AsInt())) throw JsonError("number out of range");
    value = static_cast<T>(json.AsInt());
  } else if constexpr (std::is_same_v<T, float>) {
    value = json.AsFloat();
  } else if constexpr (std::is_same_v<T, double>) {
    value = json.AsDouble();
  } else if constexpr (std::is_same_v<T, std::string>) {
    value = json.AsString();
  } else if constexpr (std::is_same_v<T, DateTime>) {
    const auto date = DateTime::Parse(json.AsString());
    if (!date) throw JsonError("expected a date");
    value = *date;
  } else if constexpr (record_detail::Optional<T>) {
    FromJson(json, value.emplace());
  } else if constexpr (record_detail::List<T>) {
    value.clear();
    for (const Json& item : json.AsArray()) FromJson(item, value.emplace_back());
  } else if constexpr (record_detail::Map<T>) {
    value.clear();
    for (const auto& [key, item] : json.AsObject()) FromJson(item, value[key]);
  } else {
    if (!json.IsObject()) throw JsonError("expected an object");
    auto field = [&](std::string_view name, auto& member) { FromJson(json[name], member); };
    value.Fields(field);
  }
}

/// A default T, overwritten by what `json` holds.
template <class T>
T FromJson(const Json& json) {
  T value{};
  FromJson(json, value);
  return value;
}

}  // namespace lumo
