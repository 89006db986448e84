#include "engine/core/json.h"

#include <cmath>
#include <limits>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/core/text.h"

namespace lumo {
namespace {

/// Writing, comparing and freeing a value all recurse, so depth is bounded when it is read.
constexpr size_t kMaxDepth = 128;

using Foreign = nlohmann::ordered_json;

Foreign ToForeign(const Json& json) {
  if (json.IsBool()) return json.AsBool();
  if (json.IsInt()) return json.AsInt();
  if (json.IsNumber()) return json.AsDouble();
  if (json.IsString()) return json.AsString();
  Foreign result;
  if (json.IsArray()) {
    result = Foreign::array();
    for (const Json& item : json.AsArray()) result.push_back(ToForeign(item));
  } else if (json.IsObject()) {
    result = Foreign::object();
    for (const auto& [key, item] : json.AsObject()) result[key] = ToForeign(item);
  }
  return result;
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
    return std::in_range<int64_t>(value) ? Put(value) : Put(static_cast<double>(value));
  }
  bool number_float(double value, const std::string&) override { return Put(value); }
  bool string(std::string& value) override { return Put(std::move(value)); }
  bool binary(binary_t&) override { return false; }
  bool start_object(size_t) override { return Open(Object()); }
  bool start_array(size_t) override { return Open(Array()); }
  bool end_object() override { return Close(); }
  bool end_array() override { return Close(); }
  bool key(std::string& name) override {
    std::get<Object>(m_open.back().m_value).emplace_back(std::move(name), Json());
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
      std::get<Object>(m_open.back().m_value).back().second = std::move(value);
    }
    return true;
  }
  bool Open(Json container) {
    if (m_open.size() == kMaxDepth) throw JsonError("JSON nested too deeply");
    m_open.push_back(std::move(container));
    return true;
  }
  bool Close() {
    Json finished = std::move(m_open.back());
    m_open.pop_back();
    return Put(std::move(finished));
  }

  std::vector<Json> m_open;
};

Json::Json() = default;
Json::Json(bool value) : m_value(value) {}
Json::Json(int64_t value) : m_value(value) {}
Json::Json(float value) : m_value(text::Parse<double>(fmt::to_string(value)).value_or(value)) {}
Json::Json(double value) : m_value(value) {}
Json::Json(const char* value) : m_value(std::string(value)) {}
Json::Json(std::string_view value) : m_value(std::string(value)) {}
Json::Json(std::string value) : m_value(std::move(value)) {}
Json::Json(Array value) : m_value(std::move(value)) {}
Json::Json(Object value) : m_value(std::move(value)) {}
Json::Json(const Json&) = default;
Json::Json(Json&&) noexcept = default;
Json& Json::operator=(const Json&) = default;
Json& Json::operator=(Json&&) noexcept = default;
Json::~Json() = default;

Json Json::Parse(std::string_view text) {
  Builder builder;
  Foreign::sax_parse(text, &builder);
  return std::move(builder.root);
}

std::string Json::Dump(int indent) const {
  return ToForeign(*this).dump(indent, ' ', false, Foreign::error_handler_t::replace);
}

template <class T>
const T& Json::As(const char* kind) const {
  if (!Is<T>()) throw JsonError(fmt::format("expected {}", kind));
  return std::get<T>(m_value);
}

bool Json::AsBool() const { return As<bool>("true or false"); }
const std::string& Json::AsString() const { return As<std::string>("a text"); }
const Json::Array& Json::AsArray() const { return As<Array>("an array"); }
const Json::Object& Json::AsObject() const { return As<Object>("an object"); }

int64_t Json::AsInt() const {
  const double* real = std::get_if<double>(&m_value);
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
  if (std::abs(value) > std::numeric_limits<float>::max()) throw JsonError("number out of range");
  return static_cast<float>(value);
}

const Json& Json::operator[](std::string_view key) const {
  if (const auto* object = std::get_if<Object>(&m_value)) {
    for (auto member = object->rbegin(); member != object->rend(); ++member) {
      if (member->first == key) return member->second;
    }
  }
  static const Json null;
  return null;
}

Json& Json::Set(std::string_view key, Json value) {
  if (IsNull()) m_value = Object();
  auto& object = const_cast<Object&>(AsObject());
  for (auto member = object.rbegin(); member != object.rend(); ++member) {
    if (member->first != key) continue;
    member->second = std::move(value);
    return *this;
  }
  object.emplace_back(key, std::move(value));
  return *this;
}

bool Json::operator==(const Json& other) const {
  if (IsNumber() && other.IsNumber() && IsInt() != other.IsInt()) {
    return AsDouble() == other.AsDouble();
  }
  return m_value == other.m_value;
}

}  // namespace lumo
