/*
 * Cuts, searches and converts text without consulting the locale. Trim and Split return views into
 * the caller's text, which must outlive them, while the rest build new strings. Decoding takes one
 * code point at a time off the front of a shrinking view, so bad input costs a replacement
 * character and never stops the loop.
 */
#include "engine/core/text.h"

#include <bit>
#include <cstdlib>
#include <memory>

#include <cxxabi.h>

namespace lumo::text {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

std::string ShiftLetters(std::string_view text, char from, char to) {
  std::string result(text);
  for (char& c : result) {
    if (c >= from && c < from + 26) c = static_cast<char>(c - from + to);
  }
  return result;
}

/// Takes one character off the front of `text`.
char32_t TakeCodePoint(std::string_view& text) {
  const auto lead = static_cast<unsigned char>(text[0]);
  text.remove_prefix(1);
  // The leading one bits give the sequence's length: 0xC3 is 11000011, so 2. None means ASCII, and
  // a single one is a continuation byte with no lead.
  const int length = std::countl_one(lead);
  if (length == 0) return lead;
  if (length == 1 || length > 4) return kReplacement;

  // Keeps the lead's payload bits. For C3 A9 the mask is 0x1F, leaving 3, and the loop makes 3 <<
  // 6 | 0x29 = 0xE9.
  char32_t code = lead & (0x7F >> length);
  for (int i = 1; i < length; ++i) {
    // The byte that does not fit stays in `text` to be read as the next lead, so a cut-off
    // sequence does not swallow the character after it.
    if (text.empty() || (text[0] & 0xC0) != 0x80) return kReplacement;
    code = code << 6 | (text[0] & 0x3F);
    text.remove_prefix(1);
  }
  // The least value that needs each length, indexed by length. C0 80 decodes to 0, below 0x80, and
  // is refused as overlong.
  constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
  const bool surrogate = code >= 0xD800 && code <= 0xDFFF;
  return code < kSmallest[length] || code > 0x10FFFF || surrogate ? kReplacement : code;
}

}  // namespace

std::string_view Trim(std::string_view text, std::string_view blanks) {
  const size_t first = text.find_first_not_of(blanks);
  if (first == std::string_view::npos) return text.substr(0, 0);
  return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> pieces;
  for (size_t at; (at = text.find(separator)) != std::string_view::npos;) {
    pieces.push_back(text.substr(0, at));
    text.remove_prefix(at + 1);
  }
  pieces.push_back(text);
  return pieces;
}

std::string Replace(std::string_view text, std::string_view from, std::string_view to) {
  std::string result;
  // An empty `from` would match at 0 forever. Inserted text is not searched again, so `to` may
  // contain `from`.
  for (size_t at; !from.empty() && (at = text.find(from)) != std::string_view::npos;) {
    result.append(text.substr(0, at)).append(to);
    text.remove_prefix(at + from.size());
  }
  return result.append(text);
}

std::string Lower(std::string_view text) { return ShiftLetters(text, 'A', 'a'); }

std::u32string DecodeUtf8(std::string_view text) {
  std::u32string result;
  while (!text.empty()) result += TakeCodePoint(text);
  return result;
}

std::string EncodeUtf8(std::u32string_view text) {
  std::string result;
  for (const char32_t code : text) {
    // U+20AC passes two of the thresholds, so it has two trailing bytes: the lead is 0xE0 | 2,
    // then come 0x82 and 0xAC.
    const int trailing = (code >= 0x80) + (code >= 0x800) + (code >= 0x10000);
    constexpr unsigned kLeads[] = {0, 0xC0, 0xE0, 0xF0};
    result += static_cast<char>(kLeads[trailing] | code >> 6 * trailing);
    for (int i = trailing - 1; i >= 0; --i) {
      result += static_cast<char>(0x80 | (code >> 6 * i & 0x3F));
    }
  }
  return result;
}

std::string TypeName(const std::type_info& type) {
  // The demangler allocates with malloc, hence std::free, and returns null on failure, when the
  // raw name serves instead.
  const std::unique_ptr<char, void (*)(void*)> name(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), std::free);
  return Replace(Replace(name ? name.get() : type.name(), "lumo::", ""),
                 "(anonymous namespace)::", "");
}

}  // namespace lumo::text
