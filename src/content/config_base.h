// The base of every data table: a list of records that is filled from a text.
#pragma once

#include <algorithm>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace lumo {

struct ConfigStatus {
  enum class Status { Initial, Loaded };
  Status status = Status::Initial;
};

template <class T>
using IndexField = std::map<std::string, std::vector<const T*>>;

/// What the table manager needs of a table, whatever its records are.
class ConfigTable {
 public:
  virtual ~ConfigTable() = default;

  virtual void SetDataFromText(std::string_view textAsset) = 0;
  /// 0 for a table without records.
  virtual int Count() const = 0;
  /// Why the last text gave no records, with the line at fault; empty if it gave a list.
  virtual const std::string& Failure() const = 0;
  /// Why a table without records cannot be used, for a message; empty for one with records.
  std::string Unusable() const {
    if (Count() > 0) return {};
    return Failure().empty() ? "it has no records" : Failure();
  }
  /// An empty table of the same class.
  virtual std::shared_ptr<ConfigTable> MakeEmpty() const = 0;
};

template <class T>
class ConfigBase : public ConfigTable {
 public:
  using Record = T;

  /// Nothing when the table has not been filled, or its text failed to parse.
  std::optional<std::vector<T>> records;
  std::map<std::string, IndexField<T>> indices;
  ConfigStatus cofStatus;

  /// Parses without touching the table.
  virtual std::optional<std::vector<T>> LoadDataFromText(std::string_view textAsset) const = 0;

  int Count() const override { return records ? static_cast<int>(records->size()) : 0; }
  const T* begin() const { return records ? records->data() : nullptr; }
  const T* end() const { return begin() + Count(); }

  /// Null outside the table.
  const T* operator[](int key) const { return Holds(key) ? begin() + key : nullptr; }
  /// Ignored outside the table.
  void Set(int key, T record) {
    if (Holds(key)) (*records)[key] = std::move(record);
  }

 protected:
  /// The first record whose `field` equals `value`, or null.
  template <class Field, class Value>
  const T* Find(Field T::*field, const Value& value) const {
    const T* found =
        std::find_if(begin(), end(), [&](const T& record) { return record.*field == value; });
    return found == end() ? nullptr : found;
  }
  /// Throws on a table without records.
  const T& First() const { return records.value().at(0); }

 private:
  bool Holds(int key) const { return key >= 0 && key < Count(); }
};

}  // namespace lumo
