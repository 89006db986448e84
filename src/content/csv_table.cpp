/*
 * Splits comma-separated text into trimmed rows, hands each to a reader, and converts single
 * fields to typed values. The first exception from the reader ends the pass and becomes a message
 * with the line's number.
 */
#include "content/csv_table.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"

namespace lumo::csv {

namespace {

constexpr size_t kHeaderLines = 2;

}  // namespace

bool ForEachRow(std::string_view source, const std::function<void(const Row&)>& read,
                std::string* failure) {
  // Each row's fields are views into this string, so `read` must copy what it keeps.
  const std::string unified = text::Replace(source, "\r\n", "\n");
  const std::vector<std::string_view> lines = text::Split(unified, '\n');
  if (lines.size() <= kHeaderLines) {
    if (failure) *failure = "it has no rows: a table is two header lines and then a record a line";
    return false;
  }
  size_t i = kHeaderLines;
  try {
    for (; i < lines.size(); ++i) {
      Row row = text::Split(lines[i], ',');
      for (std::string_view& field : row) field = text::Trim(field);
      // A spreadsheet saves a blank row as commas alone.
      if (std::ranges::all_of(row, &std::string_view::empty)) continue;
      read(row);
    }
    return true;
  } catch (const std::exception& error) {
    Log::Error("Shit!Parse error! {}", error.what());
    if (failure) {
      // A spreadsheet quotes a cell that holds a line break, and this format has no quoting.
      const bool quoted = text::Contains(lines[i], "\"") ||
                          (i > kHeaderLines && text::Contains(lines[i - 1], "\""));
      *failure = fmt::format(
          "line {}: {}{}", i + 1, error.what(),
          quoted ? " (a field cannot hold a line break or a comma, quoted or not)" : "");
    }
    // Rows before the bad one have already gone to `read`, so the caller has to discard them.
    return false;
  }
}

void Convert(std::string_view field, std::string& value) { value = field; }

void Convert(std::string_view field, int& value) { value = text::Parse<int>(field).value_or(0); }

void Convert(std::string_view field, int64_t& value) {
  value = text::Parse<int64_t>(field).value_or(0);
}

void Convert(std::string_view field, float& value) {
  value = text::Parse<float>(field).value_or(0.0f);
  // Turns a parsed infinity or NaN into 0, so records hold only finite numbers.
  if (!std::isfinite(value)) value = 0;
}

// Case does not matter, but "1" and "yes" are false.
void Convert(std::string_view field, bool& value) { value = text::Lower(field) == "true"; }

}  // namespace lumo::csv
