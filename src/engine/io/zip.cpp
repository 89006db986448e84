#include "engine/io/zip.h"

#include <array>
#include <memory>

#include <zip.h>

#include "engine/io/files.h"
#include "engine/io/paths.h"

namespace lumo {

namespace {

using Source = std::unique_ptr<zip_source_t, decltype(&zip_source_free)>;
using Archive = std::unique_ptr<zip_t, decltype(&zip_discard)>;
using Entry = std::unique_ptr<zip_file_t, decltype(&zip_fclose)>;

Source SourceOver(std::string_view bytes) {
  Source source(zip_source_buffer_create(bytes.data(), bytes.size(), 0, nullptr), zip_source_free);
  if (!source) throw ZipError("out of memory");
  return source;
}

Archive Open(const Source& source, int flags) {
  zip_error_t error;
  zip_error_init(&error);
  Archive archive(zip_open_from_source(source.get(), flags, &error), zip_discard);
  const std::string reason = zip_error_strerror(&error);
  zip_error_fini(&error);
  if (!archive) throw ZipError(reason);
  // The archive has taken over one reference.
  zip_source_keep(source.get());
  return archive;
}

// The size an entry declares is not trusted: the bytes are counted as they come.
template <class ReadSome>
std::string ReadAll(ReadSome readSome, size_t maxBytes) {
  std::string bytes;
  std::array<char, 16384> chunk;
  while (const zip_int64_t count = readSome(chunk.data(), chunk.size())) {
    if (count < 0) throw ZipError("the archive is damaged");
    if (bytes.size() + count > maxBytes) throw ZipError("the archive unpacks to too much");
    bytes.append(chunk.data(), count);
  }
  return bytes;
}

std::string ReadEntry(const Archive& archive, zip_int64_t index, size_t maxBytes) {
  const Entry entry(zip_fopen_index(archive.get(), index, 0), zip_fclose);
  if (!entry) throw ZipError(zip_strerror(archive.get()));
  return ReadAll([&](char* to, size_t size) { return zip_fread(entry.get(), to, size); }, maxBytes);
}

}  // namespace

ZipArchive::ZipArchive(std::string_view bytes, size_t maxBytes) {
  if (bytes.empty()) throw ZipError("the archive is empty");
  const Archive archive = Open(SourceOver(bytes), ZIP_RDONLY);
  const zip_int64_t count = zip_get_num_entries(archive.get(), 0);
  if (count > kMaxEntries) throw ZipError("the archive has too many entries");
  for (zip_int64_t index = 0; index < count; ++index) {
    const char* storedName = zip_get_name(archive.get(), index, 0);
    const std::string name = storedName ? storedName : "";
    if (name.ends_with('/')) continue;
    const auto path = Paths::Join("", name);
    if (!path) throw ZipError("an entry leaves the archive: " + name);
    std::string content = ReadEntry(archive, index, maxBytes);
    maxBytes -= content.size();
    m_files[path->string()] = std::move(content);
  }
}

const std::string* ZipArchive::Find(std::string_view path) const {
  const auto found = m_files.find(path);
  return found == m_files.end() ? nullptr : &found->second;
}

void ZipArchive::ExtractTo(const std::filesystem::path& folder) const {
  for (const auto& [path, content] : m_files) {
    if (!files::Write(folder / path, content)) throw ZipError("cannot write " + path);
  }
}

std::string ZipArchive::Pack(const Files& files) {
  const Source buffer = SourceOver({});
  Archive archive = Open(buffer, ZIP_TRUNCATE);
  for (const auto& [path, content] : files) {
    const Source source = SourceOver(content);
    if (zip_file_add(archive.get(), path.c_str(), source.get(), ZIP_FL_ENC_UTF_8) < 0) {
      throw ZipError(zip_strerror(archive.get()));
    }
    zip_source_keep(source.get());
  }
  if (zip_close(archive.get()) != 0) throw ZipError(zip_strerror(archive.get()));
  static_cast<void>(archive.release());

  if (zip_source_open(buffer.get()) != 0) throw ZipError("there is nothing to pack");
  return ReadAll([&](char* to, size_t size) { return zip_source_read(buffer.get(), to, size); },
                 files::kMaxBytes);
}

}  // namespace lumo
