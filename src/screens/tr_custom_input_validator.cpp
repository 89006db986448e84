/*
 * Decides for one typed character whether it may enter the name, and inserts it at the caret if
 * so.
 */
#include "screens/tr_custom_input_validator.h"

#include <algorithm>
#include <cwctype>

namespace lumo {
namespace {

bool IsWhiteSpace(char32_t c) { return c == ' ' || (c >= 0x09 && c <= 0x0d) || c == 0xa0; }

bool IsLetterOrDigit(char32_t c) {
  // ASCII is tested by range, so the locale affects only characters from 0x80 up.
  if (c < 0x80) return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
  return std::iswalnum(static_cast<wint_t>(c)) != 0;
}

}  // namespace

std::optional<char32_t> TR_CustomInputValidator::Validate(std::u32string& text, int& caret,
                                                          char32_t typed) {
  // A space passes only while the text holds no white space: "ab" takes one, "a b" refuses a
  // second.
  const bool accepted = IsLetterOrDigit(typed) || typed == '_' ||
                        (typed == ' ' && std::ranges::none_of(text, IsWhiteSpace));
  if (!accepted) return std::nullopt;
  // An insert position outside the text would be undefined behaviour.
  caret = std::clamp(caret, 0, static_cast<int>(text.size()));
  text.insert(text.begin() + caret, typed);
  caret += 1;
  return typed;
}

}  // namespace lumo
