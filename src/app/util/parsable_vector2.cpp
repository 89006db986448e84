/*
 * Finds a pair of numbers around a semicolon anywhere in a text and wraps it as a vector. The
 * three ways in share one search and differ in how they report failure: an empty optional, false
 * with a zero vector, or just a zero vector, which cannot be told from a written "0;0".
 */
#include "app/util/parsable_vector2.h"

#include "engine/core/text.h"

namespace lumo {

namespace {

constexpr std::string_view kNumberCharacters = " \t\r\n\f\v0123456789-.";

std::optional<Vec2> FindVector(std::string_view source) {
  const std::vector<std::string_view> pieces = text::Split(source, ';');
  for (size_t i = 1; i < pieces.size(); ++i) {
    const std::string_view before = pieces[i - 1], after = pieces[i];
    // Keeps the run of number characters that touches the semicolon: "abc1.5" leaves "1.5". If the
    // whole piece qualifies, the search returns npos, and adding 1 wraps it to 0, so the piece is
    // kept whole.
    const std::string_view left = before.substr(before.find_last_not_of(kNumberCharacters) + 1);
    const std::string_view right = after.substr(0, after.find_first_not_of(kNumberCharacters));
    // A semicolon with nothing usable on one side is passed over, and the next one is tried.
    if (left.empty() || right.empty()) continue;

    const auto x = text::Parse<float>(left), y = text::Parse<float>(right);
    // The first semicolon with characters on both sides decides: if either side does not parse,
    // the search ends without a result.
    return x && y ? std::optional(Vec2(*x, *y)) : std::nullopt;
  }
  return std::nullopt;
}

}  // namespace

std::optional<ParsableVector2> ParsableVector2::TryParse(std::string_view text) {
  Vec2 vector;
  if (!TryParseWithKnownFormat(text, vector)) return std::nullopt;
  return ParsableVector2(vector);
}

bool ParsableVector2::TryParseWithKnownFormat(std::string_view text, Vec2& vector) {
  const std::optional<Vec2> found = FindVector(text);
  vector = found.value_or(Vec2(0));
  return found.has_value();
}

bool ParsableVector2Converter::CanConvertFrom(const std::type_info& sourceType) {
  return sourceType == typeid(std::string) || sourceType == typeid(std::string_view);
}

ParsableVector2 ParsableVector2Converter::ConvertFrom(std::string_view text) {
  return ParsableVector2(FindVector(text).value_or(Vec2(0)));
}

}  // namespace lumo
