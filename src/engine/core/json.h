// A JSON value whose objects keep their keys in order. The parser stays behind it, out of headers.
#pragma once

#include <concepts>
#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <variant>
#include <vector>

namespace lumo {

struct JsonError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

class Json {
 public:
  using Array = std::vector<Json>;
  using Object = std::vector<std::pair<std::string, Json>>;

  Json();
  Json(bool value);
  template <std::integral Integer>
  Json(Integer value) : Json(static_cast<int64_t>(value)) {}
  Json(int64_t value);
  /// Written with the digits a float needs: 0.1f is "0.1".
  Json(float value);
  Json(double value);
  Json(const char* value);
  Json(std::string_view value);
  Json(std::string value);
  Json(Array value);
  Json(Object value);
  Json(const Json&);
  Json(Json&&) noexcept;
  Json& operator=(const Json&);
  Json& operator=(Json&&) noexcept;
  ~Json();

  /// Throws JsonError on malformed or absurdly nested text.
  static Json Parse(std::string_view text);
  /// On one line, or indented by that many spaces.
  std::string Dump(int indent = -1) const;

  bool IsNull() const { return Is<std::monostate>(); }
  bool IsBool() const { return Is<bool>(); }
  bool IsInt() const { return Is<int64_t>(); }
  bool IsNumber() const { return IsInt() || Is<double>(); }
  bool IsString() const { return Is<std::string>(); }
  bool IsArray() const { return Is<Array>(); }
  bool IsObject() const { return Is<Members>(); }

  // Each throws JsonError on a value of another kind. AsInt takes 3.0 but not 3.5.
  bool AsBool() const;
  int64_t AsInt() const;
  double AsDouble() const;
  float AsFloat() const;
  const std::string& AsString() const;
  const Array& AsArray() const;
  const Object& AsObject() const;

  /// The member of that name (the last, if it repeats); null if there is none or this is no object.
  const Json& operator[](std::string_view key) const;
  /// Adds or replaces a member. A null value becomes an object first. Neither this nor a lookup
  /// grows with the size of the object.
  Json& Set(std::string_view key, Json value);

  bool operator==(const Json& other) const;

 private:
  class Builder;

  struct KeyHash {
    using is_transparent = void;
    size_t operator()(std::string_view key) const { return std::hash<std::string_view>()(key); }
  };
  /// An object's members in their order. A large object also keeps each key's last place, so that
  /// building one member by member, or reading it by key, takes time in step with its size.
  struct Members {
    using Places = std::unordered_map<std::string, size_t, KeyHash, std::equal_to<>>;

    Object list;
    /// Only once the object is large, so that a small one, and every value, stays small.
    std::unique_ptr<Places> places;

    Members();
    explicit Members(Object members);
    Members(const Members& other);
    Members(Members&&) noexcept = default;
    Members& operator=(const Members& other);
    Members& operator=(Members&&) noexcept = default;
    ~Members();
    const Json* Find(std::string_view key) const;
    Json& Add(std::string key, Json value);
    bool HasRepeats() const;
    bool operator==(const Members& other) const;

   private:
    void KeepPlaces();
  };

  void DumpTo(std::string& out, int indent, int depth) const;

  template <class T>
  bool Is() const {
    return std::holds_alternative<T>(m_value);
  }
  template <class T>
  const T& As(const char* kind) const;

  std::variant<std::monostate, bool, int64_t, double, std::string, Array, Members> m_value;
};

}  // namespace lumo
