/*
 * Keeps the data and assets folders of the run and builds paths inside them. The assets folder
 * starts beside the executable, but the data folder must be set before Data is called. Both
 * setters store a full path with its links resolved, and change nothing when they return false.
 */
#include "engine/io/paths.h"

#include <stdexcept>

#include <unistd.h>

#include "engine/core/run.h"

namespace lumo {

namespace fs = std::filesystem;

namespace {

fs::path ExecutableFolder() {
  std::error_code error;
  // If the link cannot be read, the result is empty and the assets folder is taken relative to the
  // working directory.
  return fs::read_symlink("/proc/self/exe", error).parent_path();
}

struct Folders {
  fs::path data;
  fs::path assets = ExecutableFolder() / "assets";
};

std::optional<fs::path> ExistingFolder(const fs::path& folder) {
  std::error_code error;
  fs::path full = fs::canonical(folder, error);
  if (error || !fs::is_directory(full, error)) return std::nullopt;
  return full;
}

}  // namespace

const fs::path& Paths::Data() {
  const fs::path& data = PerRun<Folders>().data;
  if (data.empty()) throw std::logic_error("no data folder has been set");
  return data;
}

const fs::path& Paths::Assets() { return PerRun<Folders>().assets; }

bool Paths::SetData(const fs::path& folder) {
  std::error_code error;
  // The error is not looked at, because the checks below decide whether the folder is usable.
  fs::create_directories(folder, error);
  const auto full = ExistingFolder(folder);
  // Creating a file in a folder takes both the right to write and the right to enter it.
  if (!full || access(full->c_str(), W_OK | X_OK) != 0) return false;
  PerRun<Folders>().data = *full;
  return true;
}

bool Paths::SetAssets(const fs::path& folder) {
  const auto full = ExistingFolder(folder);
  if (full) PerRun<Folders>().assets = *full;
  return full.has_value();
}

std::optional<fs::path> Paths::Join(const fs::path& folder, std::string_view relative) {
  // Appending an absolute path would replace the folder, and system calls would cut the name at a
  // zero byte.
  if (relative.starts_with('/') || relative.find('\0') != std::string_view::npos) {
    return std::nullopt;
  }
  fs::path joined = folder;
  // Works on the text alone, so the file need not exist. "a/./b/" gives a/b under the folder,
  // while "a/../b" is refused although it would stay inside.
  for (const fs::path& step : fs::path(relative)) {
    if (step == "..") return std::nullopt;
    if (!step.empty() && step != ".") joined /= step;
  }
  // Names such as "" and "." add no step and would mean the folder itself.
  if (joined == folder) return std::nullopt;
  return joined;
}

}  // namespace lumo
