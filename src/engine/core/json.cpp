/*
 * Reads JSON text into a tree of values and writes such a tree back as text. Parse feeds the
 * library's events to a builder, which keeps the open containers on a stack and hands each
 * finished value to the one around it. An object is a list of members in order, joined by an index
 * of places once it holds 16. Lookup, Set and Dump agree that the last value of a repeated key
 * counts.
 */
#include "engine/core/json.h"

#include <cmath>
#include <limits>
#include <unordered_set>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/core/text.h"

namespace lumo {
namespace {

/// Writing, comparing and freeing a value all recurse, so depth is bounded when it is read.
constexpr size_t kMaxDepth = 128;

using Foreign = nlohmann::ordered_json;

/// An object this small is searched from its end; a larger one keeps the places of its keys.
constexpr size_t kPlacesFrom = 16;

/// A number or a text as the parser's own library writes it, escapes and all.
template <class T>
void Write(std::string& out, const T& value) {
  // The replace handler puts a substitute character for invalid UTF-8, where dump would otherwise
  // throw. An infinite or NaN number comes out as null.
  out += Foreign(value).dump(-1, ' ', false, Foreign::error_handler_t::replace);
}

void NewLine(std::string& out, int indent, int depth) {
  if (indent < 0) return;
  out += '\n';
  out.append(static_cast<size_t>(indent) * depth, ' ');
}

}  // namespace

/// Builds a value from the parser's events.
class Json::Builder : public nlohmann::json_sax<Foreign> {
 public:
  Json root;

  bool null() override { return Put({}); }
  bool boolean(bool value) override { return Put(value); }
  bool number_integer(int64_t value) override { return Put(value); }
  bool number_unsigned(uint64_t value) override {
    // 9223372036854775808 is one too many for int64_t, so it is kept as a double.
    return std::in_range<int64_t>(value) ? Put(value) : Put(static_cast<double>(value));
  }
  bool number_float(double value, const std::string&) override { return Put(value); }
  bool string(std::string& value) override { return Put(std::move(value)); }
  bool binary(binary_t&) override { return false; }
  bool start_object(size_t) override { return Open(Json(Object())); }
  bool start_array(size_t) override { return Open(Array()); }
  bool end_object() override { return Close(); }
  bool end_array() override { return Close(); }
  bool key(std::string& name) override {
    // The key comes before its value, so a null holds the place until Put fills the last member.
    std::get<Members>(m_open.back().m_value).Add(std::move(name), Json());
    return true;
  }
  bool parse_error(size_t position, const std::string&, const Foreign::exception&) override {
    // The parser's own message quotes the text, which may hold a key.
    throw JsonError(fmt::format("not valid JSON, at byte {}", position));
  }

 private:
  bool Put(Json value) {
    if (m_open.empty()) {
      root = std::move(value);
    } else if (auto* array = std::get_if<Array>(&m_open.back().m_value)) {
      array->push_back(std::move(value));
    } else {
      std::get<Members>(m_open.back().m_value).list.back().second = std::move(value);
    }
    return true;
  }
  // A container stays on the stack, outside its parent, until it closes, so the stack's size is
  // the depth: 128 may be open, and one more throws.
  bool Open(Json container) {
    if (m_open.size() == kMaxDepth) throw JsonError("JSON nested too deeply");
    m_open.push_back(std::move(container));
    return true;
  }
  bool Close() {
    Json finished = std::move(m_open.back());
    // Popped before Put, so that the finished container goes into its parent, or becomes the root
    // if none is open.
    m_open.pop_back();
    return Put(std::move(finished));
  }

  std::vector<Json> m_open;
};

Json::Json() = default;
Json::Json(bool value) : m_value(value) {}
Json::Json(int64_t value) : m_value(value) {}
// Widening 0.1f directly would give 0.10000000149011612; going through its shortest text gives
// 0.1. The widened value serves only if that text does not parse.
Json::Json(float value) : m_value(text::Parse<double>(fmt::to_string(value)).value_or(value)) {}
Json::Json(double value) : m_value(value) {}
Json::Json(const char* value) : m_value(std::string(value)) {}
Json::Json(std::string_view value) : m_value(std::string(value)) {}
Json::Json(std::string value) : m_value(std::move(value)) {}
Json::Json(Array value) : m_value(std::move(value)) {}
Json::Json(Object value) : m_value(Members(std::move(value))) {}
Json::Json(const Json&) = default;
Json::Json(Json&&) noexcept = default;
Json& Json::operator=(const Json&) = default;
Json& Json::operator=(Json&&) noexcept = default;
Json::~Json() = default;

Json Json::Parse(std::string_view text) {
  Builder builder;
  // The result is not needed: malformed text leaves through the exception thrown in parse_error.
  Foreign::sax_parse(text, &builder);
  return std::move(builder.root);
}

std::string Json::Dump(int indent) const {
  std::string out;
  DumpTo(out, indent, 0);
  return out;
}

// Written by hand rather than through the parser's library, whose objects find each key by a
// scan. A key that repeats is written once, in its first place, with its last value.
void Json::DumpTo(std::string& out, int indent, int depth) const {
  if (IsNull()) {
    out += "null";
  } else if (IsBool()) {
    out += AsBool() ? "true" : "false";
  } else if (IsInt()) {
    out += fmt::to_string(std::get<int64_t>(m_value));
  } else if (IsNumber()) {
    Write(out, std::get<double>(m_value));
  } else if (IsString()) {
    Write(out, AsString());
  } else if (IsArray()) {
    const Array& items = AsArray();
    out += '[';
    for (size_t i = 0; i < items.size(); ++i) {
      if (i > 0) out += ',';
      NewLine(out, indent, depth + 1);
      items[i].DumpTo(out, indent, depth + 1);
    }
    if (!items.empty()) NewLine(out, indent, depth);
    out += ']';
  } else {
    const Members& members = std::get<Members>(m_value);
    const bool repeats = members.HasRepeats();
    std::unordered_set<std::string_view> written;
    out += '{';
    for (bool first = true; const auto& [key, item] : members.list) {
      // With repeats, {"a":1,"b":2,"a":3} is written as {"a":3,"b":2}: the second "a" is skipped
      // here, and Find supplies its value at the first.
      if (repeats && !written.insert(key).second) continue;
      if (!std::exchange(first, false)) out += ',';
      NewLine(out, indent, depth + 1);
      Write(out, key);
      out += indent < 0 ? ":" : ": ";
      (repeats ? *members.Find(key) : item).DumpTo(out, indent, depth + 1);
    }
    if (!members.list.empty()) NewLine(out, indent, depth);
    out += '}';
  }
}

template <class T>
const T& Json::As(const char* kind) const {
  if (!Is<T>()) throw JsonError(fmt::format("expected {}", kind));
  return std::get<T>(m_value);
}

bool Json::AsBool() const { return As<bool>("true or false"); }
const std::string& Json::AsString() const { return As<std::string>("a text"); }
const Json::Array& Json::AsArray() const { return As<Array>("an array"); }
const Json::Object& Json::AsObject() const { return As<Members>("an object").list; }

int64_t Json::AsInt() const {
  const double* real = std::get_if<double>(&m_value);
  // A double of 3.0 gives 3. One of 3.5, NaN or 1e300 fails a test and falls to the throw below;
  // the bound keeps the cast defined.
  if (real && std::trunc(*real) == *real && std::abs(*real) < 0x1p63) {
    return static_cast<int64_t>(*real);
  }
  return As<int64_t>("a whole number");
}

double Json::AsDouble() const {
  return IsInt() ? static_cast<double>(AsInt()) : As<double>("a number");
}

float Json::AsFloat() const {
  const double value = AsDouble();
  // Checked before the cast, which is undefined for a value such as 1e39.
  if (std::abs(value) > std::numeric_limits<float>::max()) throw JsonError("number out of range");
  return static_cast<float>(value);
}

const Json& Json::operator[](std::string_view key) const {
  if (const auto* members = std::get_if<Members>(&m_value)) {
    if (const Json* found = members->Find(key)) return *found;
  }
  // One null shared by every miss, so the reference outlives the call and lookups can be chained
  // through absent members.
  static const Json null;
  return null;
}

Json& Json::Set(std::string_view key, Json value) {
  if (IsNull()) m_value = Members();
  if (!IsObject()) throw JsonError("expected an object");
  auto& members = std::get<Members>(m_value);
  // Find returns a const pointer, but the members here are not const, so the cast is allowed. A
  // replaced value keeps its key's place, and the index stays right.
  if (const Json* found = members.Find(key)) {
    *const_cast<Json*>(found) = std::move(value);
  } else {
    members.Add(std::string(key), std::move(value));
  }
  return *this;
}

Json::Members::Members() = default;

Json::Members::Members(Object members) : list(std::move(members)) {
  if (list.size() >= kPlacesFrom) KeepPlaces();
}

Json::Members::Members(const Members& other) : list(other.list) {
  // The index holds positions, not pointers, so it fits the copied list as it is.
  if (other.places) places = std::make_unique<Places>(*other.places);
}

Json::Members& Json::Members::operator=(const Members& other) {
  // The copy is complete before the old members go, so a value can be assigned from one of its own
  // members, and a failed copy changes nothing.
  if (this != &other) *this = Members(other);
  return *this;
}

Json::Members::~Members() = default;

void Json::Members::KeepPlaces() {
  places = std::make_unique<Places>();
  // Later members overwrite earlier ones, so each key ends with its last place.
  for (size_t i = 0; i < list.size(); ++i) places->insert_or_assign(list[i].first, i);
}

const Json* Json::Members::Find(std::string_view key) const {
  if (!places) {
    // Searched backwards, to find the last of a repeated key as the index does.
    for (auto member = list.rbegin(); member != list.rend(); ++member) {
      if (member->first == key) return &member->second;
    }
    return nullptr;
  }
  const auto found = places->find(key);
  return found == places->end() ? nullptr : &list[found->second].second;
}

Json& Json::Members::Add(std::string key, Json value) {
  list.emplace_back(std::move(key), std::move(value));
  if (places) {
    // An index, once built, must follow each addition, or Find would miss the new member. The 16th
    // member builds it for all. The returned reference holds until the list next grows.
    places->insert_or_assign(list.back().first, list.size() - 1);
  } else if (list.size() == kPlacesFrom) {
    KeepPlaces();
  }
  return list.back().second;
}

bool Json::Members::HasRepeats() const {
  // The index has one entry for each distinct key, so 20 members with 18 entries must repeat.
  // Without it the list is short enough to test each member against the one Find returns.
  if (places) return places->size() < list.size();
  for (size_t i = 0; i < list.size(); ++i) {
    if (Find(list[i].first) != &list[i].second) return true;
  }
  return false;
}

// Order and repeats count here; the index follows from the list and is left out.
bool Json::Members::operator==(const Members& other) const { return list == other.list; }

bool Json::operator==(const Json& other) const {
  // Makes 1 equal 1.0, which the variant would hold to differ by kind. Two integers are compared
  // exactly below, without passing through a double.
  if (IsNumber() && other.IsNumber() && IsInt() != other.IsInt()) {
    return AsDouble() == other.AsDouble();
  }
  return m_value == other.m_value;
}

}  // namespace lumo
