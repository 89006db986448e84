// Reads comma-separated text with quoted fields, and hands each line's fields to a callback.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace lumo {

class CSVReader {
 public:
  /// The list is reused for every line and emptied after the call: keep a copy, not the list.
  using ReadLineDelegate = std::function<void(int line_index, std::vector<std::string>& line)>;

  /// A quote may open anywhere in a field; two quotes inside quotes are one. Carriage returns are
  /// dropped, a line ending in a comma gets no empty last field, and an empty line is one empty
  /// field. The last line is reported when the text ends on an ordinary character, a closing
  /// quote, or a comma or line feed outside quotes.
  static void LoadFromString(std::string_view file_contents, const ReadLineDelegate& line_reader);
};

}  // namespace lumo
