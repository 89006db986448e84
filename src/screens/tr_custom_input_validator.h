// The character filter of the rename field: letters, digits and "_" anywhere, and one space.
#pragma once

#include <optional>
#include <string>

namespace lumo {

class TR_CustomInputValidator {
 public:
  /// Puts an accepted character into `text` at the caret and moves the caret on; a refused one
  /// leaves both as they are and gives nothing.
  static std::optional<char32_t> Validate(std::u32string& text, int& caret, char32_t typed);
};

}  // namespace lumo
