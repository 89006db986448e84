/*
 * Splits the text in one pass: `field` grows up to a separator, `line` collects the finished
 * fields, and `quoted` decides whether a comma or line feed is data or a separator.
 */
#include "app/util/csv_reader.h"

#include <utility>

namespace lumo {

void CSVReader::LoadFromString(std::string_view file_contents,
                               const ReadLineDelegate& line_reader) {
  std::string field;
  std::vector<std::string> line;
  int index = 0;
  bool quoted = false;
  auto endLine = [&] {
    if (line_reader) line_reader(index, line);
    ++index;
    line.clear();
    quoted = false;
  };
  const size_t size = file_contents.size();
  for (size_t i = 0; i < size; ++i) {
    const char c = file_contents[i];
    const bool last = i + 1 == size;
    if (c == '\r') continue;
    if (c == '"') {
      if (!quoted) {
        quoted = true;
      } else if (!last && file_contents[i + 1] == '"') {
        // Keeps one quote and skips its twin, so "a""b" in the text is read as a"b.
        field += '"';
        ++i;
      } else if (last) {
        line.push_back(std::exchange(field, {}));
        endLine();
      } else {
        quoted = false;
      }
      continue;
    }
    if ((c == ',' || c == '\n') && quoted) {
      field += c;
      continue;
    }
    if (c == ',' || c == '\n') {
      line.push_back(std::exchange(field, {}));
      // A comma that ends the text also ends the line, so "x," is reported as the single field x.
      if (c == '\n' || last) {
        endLine();
      } else {
        quoted = false;
      }
      continue;
    }
    field += c;
    if (last) {
      line.push_back(std::exchange(field, {}));
      endLine();
    }
  }
}

}  // namespace lumo
