// Enumerations whose member names are written in tables, records and analytics events.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/text.h"

namespace lumo {

/// Declares an enum class, numbered from 0, for use with NameOf and ParseEnum.
#define LUMO_NAMED_ENUM(Enum, ...) \
  enum class Enum { __VA_ARGS__ }; \
  constexpr std::string_view MemberList(Enum) { return #__VA_ARGS__; }

template <class Enum>
const std::vector<std::string_view>& MemberNames() {
  static const std::vector<std::string_view> names = [] {
    std::vector<std::string_view> pieces = text::Split(MemberList(Enum{}), ',');
    for (std::string_view& piece : pieces) piece = text::Trim(piece);
    return pieces;
  }();
  return names;
}

/// Empty for a value that is no member.
template <class Enum>
std::string_view NameOf(Enum value) {
  const auto index = static_cast<size_t>(value);
  return index < MemberNames<Enum>().size() ? MemberNames<Enum>()[index] : "";
}

/// The member of exactly that name.
template <class Enum>
std::optional<Enum> ParseEnum(std::string_view name) {
  const std::vector<std::string_view>& names = MemberNames<Enum>();
  for (size_t i = 0; i < names.size(); ++i) {
    if (names[i] == name) return static_cast<Enum>(i);
  }
  return std::nullopt;
}

}  // namespace lumo
