#include "app/cached_file.h"

#include <mutex>

#include "app/file_utilities.h"
#include "engine/core/log.h"
#include "engine/io/files.h"

namespace lumo {

namespace {
constexpr size_t kStampBytes = 4;
}  // namespace

std::optional<CachedFile> CachedFile::Named(std::string_view name) {
  if (name.empty()) return std::nullopt;
  std::string path = FileUtilities::GetWritablePath(name);
  if (path.empty()) return std::nullopt;
  return CachedFile(name, std::move(path));
}

bool CachedFile::Satisfies(uint32_t version, std::string_view sourceUrl) const {
  Log::Info("OnDownloadFileCheckCacheVersion check cached file");
  if (!files::Exists(m_path) || !files::Exists(StampPath())) return false;
  Log::Info("OnDownloadFileCheckCacheVersion cached file exist");
  const int64_t stamp = ReadStamp();
  Log::Info("OnDownloadFileCheckCacheVersion cacheVerNum: {0} vs curVerNum: {1}", stamp, version);
  if (stamp < version) return false;

  std::error_code error;
  if (std::filesystem::file_size(m_path, error) > 0 && !error) return true;
  Log::Error("cached is not valid: {} and url is: {}", m_name, sourceUrl);
  Log::Error("Delete file: {}", Url());
  Remove();
  return false;
}

int32_t CachedFile::ReadStamp() const {
  const std::string bytes = files::Read(StampPath()).value_or("");
  if (bytes.size() < kStampBytes) {
    Log::Info("OnDownloadFileCheckCacheVersion :the version stamp is too short");
    return 0;
  }
  uint32_t stamp = 0;
  for (size_t i = 0; i < kStampBytes; ++i)
    stamp |= uint32_t{static_cast<uint8_t>(bytes[i])} << 8 * i;
  return static_cast<int32_t>(stamp);
}

void CachedFile::Store(std::string_view body, uint32_t version) const {
  std::string stamp;
  for (size_t i = 0; i < kStampBytes; ++i) stamp += static_cast<char>(version >> 8 * i);

  // Two downloads of one name must not leave the body of one under the stamp of the other.
  static std::mutex storing;
  const std::lock_guard lock(storing);
  // Each file is replaced whole. Without a stamp the copy counts as missing, so an interruption
  // between the two never leaves one version's body under another's stamp.
  files::Remove(StampPath());
  if (files::Write(m_path, body)) files::Write(StampPath(), stamp);
}

void CachedFile::Remove() const {
  files::Remove(StampPath());
  files::Remove(m_path);
}

}  // namespace lumo
