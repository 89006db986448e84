// A ZIP archive, unpacked in memory. Any thread.
#pragma once

#include <cstddef>
#include <filesystem>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>

namespace lumo {

struct ZipError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

class ZipArchive {
 public:
  /// Contents by path. Folders have no entries of their own.
  using Files = std::map<std::string, std::string, std::less<>>;

  static constexpr size_t kMaxBytes = size_t{64} << 20;
  static constexpr int kMaxEntries = 4096;

  /// Throws ZipError if the archive is damaged, unpacks to more than the limits, or has an entry
  /// whose path leaves it.
  explicit ZipArchive(std::string_view bytes, size_t maxBytes = kMaxBytes);

  const Files& Entries() const { return m_files; }
  /// Null if there is no such entry.
  const std::string* Find(std::string_view path) const;
  /// Throws ZipError if a file cannot be written.
  void ExtractTo(const std::filesystem::path& folder) const;

  /// The bytes of an archive that holds those files.
  static std::string Pack(const Files& files);

 private:
  Files m_files;
};

}  // namespace lumo
