/*
 * Reads and writes whole files through the file system, reporting failure by the return value.
 * Write fills a draft beside the target, flushes it, renames it over the target and then flushes
 * the folder. Remove flushes the folder as well, so that the removal itself lasts.
 */
#include "engine/io/files.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fstream>

#include <fcntl.h>
#include <unistd.h>

#include "engine/core/log.h"

namespace lumo::files {

namespace fs = std::filesystem;

namespace {

// A write may take only part of the bytes or be interrupted by a signal, so it goes on with the
// rest. On failure errno is left for the caller to log.
bool WriteAll(int descriptor, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = write(descriptor, bytes.data(), bytes.size());
    if (written < 0 && errno != EINTR) return false;
    if (written > 0) bytes.remove_prefix(written);
  }
  return true;
}

// Without this, a power cut could keep a later change to the folder and lose this one.
void SyncFolderOf(const fs::path& file) {
  const int folder = open(file.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (folder < 0) return;
  fsync(folder);
  close(folder);
}

}  // namespace

std::optional<std::string> Read(const fs::path& file, size_t maxBytes) {
  std::error_code error;
  // Tested before opening, because opening a pipe could block.
  if (!fs::is_regular_file(file, error)) return std::nullopt;
  std::ifstream stream(file, std::ios::binary | std::ios::ate);
  // The stream was opened at its end, so the position is the size; it is -1 if the opening failed.
  // The limit is checked before any memory is taken for the content.
  const std::streamoff size = stream.tellg();
  if (size < 0 || static_cast<size_t>(size) > maxBytes) return std::nullopt;
  std::string bytes(size, '\0');
  // Fails if the file has shrunk since it was measured. An empty file passes and gives an empty
  // string, not nothing.
  if (!stream.seekg(0).read(bytes.data(), size)) return std::nullopt;
  return bytes;
}

bool Write(const fs::path& file, std::string_view bytes) {
  std::error_code error;
  fs::create_directories(file.parent_path(), error);
  // The draft lies in the same folder because a rename is atomic only within one file system. Its
  // unique ending keeps two writers from sharing a draft.
  std::string draft = file.string() + ".XXXXXX";
  const int descriptor = mkostemp(draft.data(), O_CLOEXEC);
  // The content is flushed before the rename; otherwise a power cut could leave the new name
  // without its content.
  const bool written = descriptor >= 0 && WriteAll(descriptor, bytes) && fsync(descriptor) == 0 &&
                       std::rename(draft.c_str(), file.c_str()) == 0;
  if (!written) {
    // Logged before close and unlink, which could change errno.
    Log::Error("Cannot write {}: {}", file.string(), std::generic_category().message(errno));
  }
  if (descriptor < 0) return false;
  close(descriptor);
  if (written) {
    SyncFolderOf(file);
  } else {
    unlink(draft.c_str());
  }
  return written;
}

bool Exists(const fs::path& file) {
  std::error_code error;
  return fs::is_regular_file(file, error);
}

bool Remove(const fs::path& file) {
  if (unlink(file.c_str()) != 0) return false;
  SyncFolderOf(file);
  return true;
}

// The result is a view into the text, so it must not outlive it.
std::string_view WithoutByteOrderMark(std::string_view text) {
  constexpr std::string_view kMark = "\xEF\xBB\xBF";
  return text.starts_with(kMark) ? text.substr(kMark.size()) : text;
}

}  // namespace lumo::files
