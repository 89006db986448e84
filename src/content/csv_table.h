// Tables read from comma-separated text: two header lines, then a record a line, with no quoting.
#pragma once

#include <cstdint>
#include <functional>
#include <stdexcept>
#include <tuple>

#include <fmt/format.h>

#include "app/util/named_enum.h"
#include "content/config_base.h"
#include "engine/io/assets.h"

namespace lumo {

namespace csv {

using Row = std::vector<std::string_view>;

/// Calls `read` with the trimmed fields of each line that has a field that is not empty. False if
/// the text has fewer than three lines, or, with the reason logged, if `read` throws; `failure`,
/// when given, then says why, with the line's number.
bool ForEachRow(std::string_view source, const std::function<void(const Row&)>& read,
                std::string* failure = nullptr);

// A bad number gives 0, and a bad flag false.
void Convert(std::string_view field, std::string& value);
void Convert(std::string_view field, int& value);
void Convert(std::string_view field, int64_t& value);
void Convert(std::string_view field, float& value);
void Convert(std::string_view field, bool& value);

template <class Enum>
requires std::is_enum_v<Enum>
void Convert(std::string_view field, Enum& value) {
  const std::optional<Enum> member = ParseEnum<Enum>(field);
  if (!member) throw std::runtime_error("Unknown name: " + std::string(field));
  value = *member;
}

/// Fields beyond the last column are ignored; too few throw.
template <class... Column>
void Fill(const Row& row, std::tuple<Column&...> columns) {
  if (row.size() < sizeof...(Column)) {
    throw std::runtime_error(fmt::format("Too few fields ({} of {}) in the row that begins {}",
                                         row.size(), sizeof...(Column), row[0]));
  }
  auto field = row.begin();
  std::apply([&](Column&... column) { (Convert(*field++, column), ...); }, columns);
}

}  // namespace csv

/// The record lists its columns in order: `auto Columns() { return std::tie(Day, Amount); }`.
template <class Table, class T>
class CsvTable : public ConfigBase<T> {
 public:
  /// The table in that text asset; it has no records if the asset is missing.
  static std::shared_ptr<Table> LoadDataFromAssetPath(std::string_view assetPath) {
    auto table = std::make_shared<Table>();
    table->SetDataFromText(Assets::Text(assetPath).value_or(""));
    return table;
  }

  std::optional<std::vector<T>> LoadDataFromText(std::string_view textAsset) const override {
    std::string ignored;
    return Read(textAsset, ignored);
  }
  void SetDataFromText(std::string_view textAsset) override {
    m_failure.clear();
    this->records = Read(textAsset, m_failure);
  }
  const std::string& Failure() const override { return m_failure; }
  std::shared_ptr<ConfigTable> MakeEmpty() const override { return std::make_shared<Table>(); }

 private:
  static std::optional<std::vector<T>> Read(std::string_view textAsset, std::string& failure) {
    std::vector<T> list;
    const auto read = [&](const csv::Row& row) { csv::Fill(row, list.emplace_back().Columns()); };
    if (!csv::ForEachRow(textAsset, read, &failure)) return std::nullopt;
    return list;
  }

  std::string m_failure;
};

}  // namespace lumo
