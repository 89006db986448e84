/*
 * Keeps event parameters in a plain vector that is searched from the front, which preserves their
 * order and keeps each key once, and turns single values into text.
 */
#include "analytics/event_params.h"

#include <algorithm>

#include <fmt/format.h>

namespace lumo {

std::string ToText(const EventValue& value) {
  return std::visit(
      [](const auto& v) -> std::string {
        using T = std::decay_t<decltype(v)>;
        // Null and an empty string give the same text, so callers that must tell them apart test
        // for monostate first.
        if constexpr (std::is_same_v<T, std::monostate>) {
          return "";
        } else if constexpr (std::is_same_v<T, bool>) {
          return v ? "True" : "False";
        } else if constexpr (std::is_same_v<T, std::string>) {
          return v;
        } else {
          return fmt::format("{}", v);
        }
      },
      value);
}

void EventParams::Set(std::string_view key, EventValue value) {
  const auto found = std::ranges::find(m_entries, key, &Entry::first);
  if (found != m_entries.end()) {
    found->second = std::move(value);
  } else {
    m_entries.emplace_back(std::string(key), std::move(value));
  }
}

const EventValue* EventParams::Find(std::string_view key) const {
  const auto found = std::ranges::find(m_entries, key, &Entry::first);
  // The pointer leads into the vector, so adding or erasing a key can make it invalid.
  return found == m_entries.end() ? nullptr : &found->second;
}

void EventParams::Erase(std::string_view key) {
  std::erase_if(m_entries, [&](const Entry& entry) { return entry.first == key; });
}

}  // namespace lumo
