// 2D vectors written as two numbers with a semicolon between them, such as "1.5; -2".
#pragma once

#include <optional>
#include <string_view>
#include <typeinfo>

#include "engine/core/math.h"

namespace lumo {

class ParsableVector2 {
 public:
  explicit ParsableVector2(Vec2 value) : m_value(value) {}

  static std::optional<ParsableVector2> TryParse(std::string_view text);
  /// Takes the first pair anywhere in the text. On failure `vector` is (0, 0).
  static bool TryParseWithKnownFormat(std::string_view text, Vec2& vector);

  Vec2 Value() const { return m_value; }

 private:
  Vec2 m_value;
};

struct ParsableVector2Converter {
  /// What TryParseWithKnownFormat searches for, as a regular expression.
  static constexpr std::string_view VECTOR2_FORMAT = R"((([\s0-9\-\.]+);([\s0-9\-\.]+)))";

  static bool CanConvertFrom(const std::type_info& sourceType);
  /// A text without a vector gives (0, 0).
  static ParsableVector2 ConvertFrom(std::string_view text);
};

}  // namespace lumo
