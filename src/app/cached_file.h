// A downloaded file kept in the data folder, beside a stamp of its version.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace lumo {

class CachedFile {
 public:
  /// Nothing if the name is empty or would leave the data folder.
  static std::optional<CachedFile> Named(std::string_view name);

  std::string Url() const { return "file://" + m_path; }
  /// Whether the copy is at least that version. An empty copy is deleted; `sourceUrl` is for the
  /// log.
  bool Satisfies(uint32_t version, std::string_view sourceUrl) const;
  /// Any thread.
  void Store(std::string_view body, uint32_t version) const;
  void Remove() const;

 private:
  CachedFile(std::string_view name, std::string path) : m_name(name), m_path(std::move(path)) {}

  std::string StampPath() const { return m_path + "ver"; }
  int32_t ReadStamp() const;

  std::string m_name;
  std::string m_path;
};

}  // namespace lumo
