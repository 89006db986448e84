// The SQLite file behind the preferences.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <variant>

struct sqlite3;
struct sqlite3_stmt;

namespace lumo {

/// Every operation throws Error when it fails.
class PreferenceFile {
 public:
  using Value = std::variant<std::string, int, float>;
  using Values = std::map<std::string, Value, std::less<>>;

  struct Error : std::runtime_error {
    Error(const std::string& what, bool isDamaged) : runtime_error(what), damaged(isDamaged) {}

    /// The content is at fault, rather than the disk, a permission or another process.
    bool damaged;
  };

  /// Creates the file if there is none.
  explicit PreferenceFile(const std::filesystem::path& file);

  Values Read();
  /// Replaces everything, in one transaction.
  void Write(const Values& values);

 private:
  using Statement = std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)>;

  int Check(int status) const;
  void Execute(const char* sql);
  Statement Prepare(const char* sql);

  std::unique_ptr<sqlite3, int (*)(sqlite3*)> m_database;
};

}  // namespace lumo
