/*
 * Reads block patterns from comma-separated text, one record a line after a heading line. Each row
 * is checked in full before it is added, and the first bad one ends the reading with its text in
 * error, leaving the earlier records in place.
 */
#include "gameplay/leftovers/pattern_data.h"

#include <charconv>
#include <optional>

#include "engine/core/text.h"

namespace lumo {

namespace {

using Location = LevelData::Location;

std::optional<int> Integer(std::string_view cell) {
  cell = text::Trim(cell);
  int value = 0;
  const auto [end, failure] = std::from_chars(cell.data(), cell.data() + cell.size(), value);
  // The whole cell must be a number: from_chars reads 12 from "12x" but stops early, so the cell
  // is refused.
  if (failure != std::errc() || end != cell.data() + cell.size() || cell.empty())
    return std::nullopt;
  return value;
}

std::optional<Location> LocationNamed(std::string_view token) {
  static constexpr std::string_view kNames[] = {"A1", "A2", "A3", "A4", "B1", "B2", "B3", "B4",
                                                "C1", "C2", "C3", "C4", "D1", "D2", "D3", "D4"};
  // The index becomes the enum value, so the names must keep the order of Location; "B3" gives 6.
  for (size_t i = 0; i < std::size(kNames); ++i)
    if (kNames[i] == token) return static_cast<Location>(i);
  return std::nullopt;
}

}  // namespace

void PatternData::SetConfigDatas(std::string_view rawData) {
  configDatas.clear();
  error.clear();
  const std::vector<std::string_view> lines = text::Split(rawData, '\n');
  if (lines.size() < 2) return;
  for (size_t l = 1; l < lines.size(); ++l) {
    // The cells are views into this string, so it has to live as long as they do. Trimming removes
    // the carriage return of Windows line ends.
    const std::string line(text::Trim(lines[l], "\r"));
    const std::vector<std::string_view> cells = text::Split(line, ',');
    if (cells.empty() || (cells.size() == 1 && cells[0].empty())) continue;
    auto stop = [&](std::string text) { error = std::move(text) + " at line " + line; };
    if (cells.size() != 5) return stop("Corrupted data");
    const std::optional<int> count = Integer(cells[1]);
    if (!count) return stop("Wrong number of block");
    const auto colors = text::Split(cells[2], '_');
    const auto locations = text::Split(cells[3], '_');
    const auto directions = text::Split(cells[4], '_');
    // "7,2,red_red,A1_B3,0_12" passes: the count is 2 and each list has two entries.
    if (std::ssize(colors) != *count || std::ssize(locations) != *count ||
        std::ssize(directions) != *count)
      return stop("Wrong number of block compare to color / location / direction");

    LevelData::ConfigData record;
    // An unreadable id becomes 0, whereas an unreadable count stops the reading.
    record.noteID = Integer(cells[0]).value_or(0);
    record.totalBlocks = *count;
    for (std::string_view token : colors) {
      if (text::Lower(token) != "red") return stop("Wrong color " + std::string(token));
      record.colors.push_back(LevelData::Color::Red);
    }
    for (std::string_view token : directions) {
      const std::optional<int> direction = Integer(token);
      // Checked before the cast, so that only 0 to 12 become a Direction.
      if (!direction || *direction < 0 || *direction > 12)
        return stop("Wrong direction format " + std::string(token));
      record.directions.push_back(static_cast<LevelData::Direction>(*direction));
    }
    for (std::string_view token : locations) {
      const std::optional<Location> location = LocationNamed(token);
      if (!location) return stop("Wrong location format " + std::string(token));
      record.locations.push_back(*location);
    }
    configDatas.push_back(std::move(record));
  }
  numberOfWaves = static_cast<int>(configDatas.size());
}

}  // namespace lumo
