#include "engine/io/preference_file.h"

#include <sqlite3.h>

namespace lumo {

namespace {

constexpr int kBusyMilliseconds = 500;

std::string ColumnText(sqlite3_stmt* row, int column) {
  const auto* bytes = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
  return bytes ? std::string(bytes, sqlite3_column_bytes(row, column)) : std::string();
}

int Bind(sqlite3_stmt* statement, int index, const PreferenceFile::Value& value) {
  if (const auto* number = std::get_if<int>(&value)) {
    return sqlite3_bind_int(statement, index, *number);
  }
  if (const auto* number = std::get_if<float>(&value)) {
    return sqlite3_bind_double(statement, index, *number);
  }
  const auto& text = std::get<std::string>(value);
  return sqlite3_bind_text64(statement, index, text.data(), text.size(), SQLITE_TRANSIENT,
                             SQLITE_UTF8);
}

}  // namespace

PreferenceFile::PreferenceFile(const std::filesystem::path& file)
    : m_database(nullptr, sqlite3_close) {
  sqlite3* database = nullptr;
  const int status = sqlite3_open(file.c_str(), &database);
  m_database.reset(database);
  Check(status);
  sqlite3_busy_timeout(database, kBusyMilliseconds);
}

PreferenceFile::Values PreferenceFile::Read() {
  const Statement check = Prepare("PRAGMA quick_check(1)");
  Check(sqlite3_step(check.get()));
  const std::string verdict = ColumnText(check.get(), 0);
  if (verdict != "ok") throw Error(verdict, true);

  Values values;
  if (Check(sqlite3_step(Prepare("SELECT 1 FROM sqlite_master").get())) != SQLITE_ROW)
    return values;
  const Statement select = Prepare("SELECT key, value FROM preferences");
  sqlite3_stmt* row = select.get();
  while (Check(sqlite3_step(row)) == SQLITE_ROW) {
    const std::string key = ColumnText(row, 0);
    const int type = sqlite3_column_type(row, 1);
    if (type == SQLITE_INTEGER) values[key] = sqlite3_column_int(row, 1);
    if (type == SQLITE_FLOAT) values[key] = static_cast<float>(sqlite3_column_double(row, 1));
    if (type == SQLITE_TEXT) values[key] = ColumnText(row, 1);
  }
  return values;
}

// Closing the file rolls back a transaction that an error has cut short.
void PreferenceFile::Write(const Values& values) {
  Execute(
      "BEGIN IMMEDIATE;"
      "CREATE TABLE IF NOT EXISTS preferences (key TEXT PRIMARY KEY, value);"
      "DELETE FROM preferences");
  const Statement insert = Prepare("INSERT INTO preferences (key, value) VALUES (?, ?)");
  for (const auto& [key, value] : values) {
    Check(Bind(insert.get(), 1, key));
    Check(Bind(insert.get(), 2, value));
    Check(sqlite3_step(insert.get()));
    Check(sqlite3_reset(insert.get()));
  }
  Execute("COMMIT");
}

int PreferenceFile::Check(int status) const {
  if (status == SQLITE_OK || status == SQLITE_ROW || status == SQLITE_DONE) return status;
  // The statements are fixed, so a plain error means that the table is not ours.
  const bool damaged =
      status == SQLITE_CORRUPT || status == SQLITE_NOTADB || status == SQLITE_ERROR;
  throw Error(sqlite3_errmsg(m_database.get()), damaged);
}

void PreferenceFile::Execute(const char* sql) {
  Check(sqlite3_exec(m_database.get(), sql, nullptr, nullptr, nullptr));
}

PreferenceFile::Statement PreferenceFile::Prepare(const char* sql) {
  sqlite3_stmt* statement = nullptr;
  Check(sqlite3_prepare_v2(m_database.get(), sql, -1, &statement, nullptr));
  return {statement, sqlite3_finalize};
}

}  // namespace lumo
