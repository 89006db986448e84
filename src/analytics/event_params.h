// The parameters of an analytics event: names to values, in the order they were added.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace lumo {

/// Null, a flag, 32- or 64-bit integer, float, double or text. Enumerations travel as their names.
using EventValue = std::variant<std::monostate, bool, int32_t, int64_t, float, double, std::string>;

/// The text form of a value: "True" and "False" for flags, the shortest exact digits for numbers,
/// "" for null.
std::string ToText(const EventValue& value);

class EventParams {
 public:
  using Entry = std::pair<std::string, EventValue>;

  EventParams() = default;
  EventParams(std::initializer_list<Entry> entries) {
    for (const auto& [key, value] : entries) Set(key, value);
  }

  /// Replaces the value in its place, or adds the key last.
  void Set(std::string_view key, EventValue value);
  /// Ignores a key that is there already.
  void Add(std::string_view key, EventValue value) {
    if (!Find(key)) Set(key, std::move(value));
  }
  const EventValue* Find(std::string_view key) const;
  bool Contains(std::string_view key) const { return Find(key) != nullptr; }
  void Erase(std::string_view key);
  void Clear() { m_entries.clear(); }

  bool empty() const { return m_entries.empty(); }
  size_t size() const { return m_entries.size(); }
  auto begin() const { return m_entries.begin(); }
  auto end() const { return m_entries.end(); }

 private:
  std::vector<Entry> m_entries;
};

}  // namespace lumo
