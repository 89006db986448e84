/*
 * Walks folder trees and collects the paths of files that fit an extension list, a search text or
 * a wildcard pattern. The root is the working folder, or the external storage folder on Android.
 * The walks share m_visited, which stops them from entering a folder twice, so each public search
 * clears it once before its recursive part starts. WalkWithPath and the second extension search
 * let file system errors reach the caller, while Walk2 logs them and goes on.
 */
#include "content/tools/search_local_file_base.h"

#include <algorithm>

#include "app/util/alphanum_comparator_fast.h"
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "services/android_classes.h"

namespace fs = std::filesystem;

namespace lumo {

namespace {

// Takes only the folder's direct files, in whatever order the system gives them. Throws a
// filesystem_error when the folder cannot be opened.
std::vector<std::string> FilesIn(const std::string& folder) {
  std::vector<std::string> files;
  for (const auto& entry : fs::directory_iterator(folder))
    if (entry.is_regular_file()) files.push_back(entry.path().string());
  return files;
}

}  // namespace

// The flag makes Root ask the platform only once, and a fallback path is remembered just like a
// real answer.
void SearchLocalFileBase::SetupAndroidVariables() {
  _rootAndroidPath = GetAndroidExternalFilesDir();
  isSetupAndroidVAriable = true;
}

std::string SearchLocalFileBase::GetAndroidExternalFilesDir() const {
  if (!IsAndroidPlatform()) return "";
  try {
    const std::optional<Json> folder =
        AndroidClasses::Current().Call("android.os.Environment", "getExternalStorageDirectory");
    // An unusable answer is thrown so that it ends in the same handler as a failed call, and both
    // fall back to the working folder.
    if (!folder || !folder->IsString() || folder->AsString().empty())
      throw std::runtime_error("the platform names no external storage folder");
    return folder->AsString();
  } catch (const std::exception& error) {
    Log::Warning("Error fetching native Android external storage dir: {}", error.what());
    return fs::current_path().string();
  }
}

std::string SearchLocalFileBase::Root() {
  if (!IsAndroidPlatform()) return fs::current_path().string();
  if (!isSetupAndroidVAriable) SetupAndroidVariables();
  return _rootAndroidPath;
}

bool SearchLocalFileBase::FirstVisit(const fs::path& folder) {
  std::error_code error;
  // The canonical path resolves links and "..", so two routes to one folder give the same key.
  // Without this, a link to a parent folder would make the recursion endless.
  const fs::path real = fs::canonical(folder, error);
  // A path that cannot be resolved counts as new, which leaves the error to the listing that
  // follows.
  if (error) return true;
  return m_visited.insert(real).second;
}

// The whole name must fit, with case ignored: "*" stands for any run of characters, even none, and
// "?" for exactly one.
bool SearchLocalFileBase::MatchesPattern(std::string_view name, std::string_view pattern) {
  const std::string n = text::Lower(name);
  const std::string p = text::Lower(pattern);
  // Greedy match with one remembered star, linear in practice.
  size_t i = 0, j = 0, star = std::string::npos, resume = 0;
  while (i < n.size()) {
    if (j < p.size() && (p[j] == '?' || p[j] == n[i])) {
      ++i, ++j;
    } else if (j < p.size() && p[j] == '*') {
      // The star takes nothing at first. Its place and the current place in the name are
      // remembered for a later retry.
      star = j++;
      resume = i;
    } else if (star != std::string::npos) {
      // On a mismatch the last star takes one more character and the rest of the pattern starts
      // again. With "a.b.mp3" and "*.mp3", the first dot fits but "b" is not "m", so the star
      // grows to "a.b" and the remainder ".mp3" fits.
      j = star + 1;
      i = ++resume;
    } else {
      return false;
    }
  }
  while (j < p.size() && p[j] == '*') ++j;
  // Left-over stars may match nothing, but any other remainder fails: "song" does not fit "song?".
  return j == p.size();
}

std::vector<std::string> SearchLocalFileBase::ApplyFileExtentionFilter(
    const std::vector<std::string>& files, std::string_view sExt) const {
  std::vector<std::string> kept;
  // The extension only has to contain this text, so "mp" keeps both ".mp3" and ".mp4".
  const std::string wanted = text::Lower(sExt);
  for (const std::string& file : files)
    if (text::Contains(text::Lower(fs::path(file).extension().string()), wanted))
      kept.push_back(file);
  return kept;
}

std::vector<std::string> SearchLocalFileBase::ApplyFileSearchFilter(
    const std::vector<std::string>& files) const {
  std::vector<std::string> kept;
  // Only the file name is searched, so a match in a folder's name does not count.
  const std::string wanted = text::Lower(_searchFilter);
  for (const std::string& file : files)
    if (text::Contains(text::Lower(fs::path(file).filename().string()), wanted))
      kept.push_back(file);
  return kept;
}

bool SearchLocalFileBase::CompatibleFileExtension(std::string_view file) const {
  if (_fileExtensions.empty()) return true;
  return std::ranges::any_of(_fileExtensions, [&](const std::string& extension) {
    // The entries are taken without a dot and with case respected: "mp3" accepts "a.mp3" but not
    // "a.MP3".
    return file.ends_with("." + extension);
  });
}

std::vector<std::string> SearchLocalFileBase::BuildFiles(const std::string& curPath) const {
  std::vector<std::string> files = FilesIn(curPath);
  // Empty entries are ignored, so a list that holds nothing else filters nothing, just like an
  // empty list.
  if (std::ranges::any_of(_fileExtensions, [](const std::string& e) { return !e.empty(); })) {
    std::vector<std::string> kept;
    for (const std::string& file : files) {
      // This extension includes its dot, so by substring both "mp3" and ".mp3" in the list accept
      // "A.MP3".
      const std::string extension = text::Lower(fs::path(file).extension().string());
      if (std::ranges::any_of(_fileExtensions, [&](const std::string& e) {
            return !e.empty() && text::Contains(extension, text::Lower(e));
          }))
        kept.push_back(file);
    }
    files = std::move(kept);
  }
  // Runs on what the extension test kept, so a file must pass both filters.
  if (!_searchFilter.empty()) files = ApplyFileSearchFilter(files);
  return files;
}

std::vector<std::string> SearchLocalFileBase::BuildDirectories(const std::string& curPath) const {
  std::vector<std::string> folders;
  for (const auto& entry : fs::directory_iterator(curPath))
    if (entry.is_directory()) folders.push_back(entry.path().string());
  return folders;
}

std::vector<std::string> SearchLocalFileBase::SearchLocalFileWithPath(const std::string& curPath,
                                                                      bool includeSubFolder) {
  // Cleared here and not in WalkWithPath, where every level of the recursion would forget the
  // folders above it.
  m_visited.clear();
  return WalkWithPath(curPath, includeSubFolder);
}

std::vector<std::string> SearchLocalFileBase::WalkWithPath(const std::string& curPath,
                                                           bool includeSubFolder) {
  if (!FirstVisit(curPath)) return {};
  std::vector<std::string> files = BuildFiles(curPath);
  if (!includeSubFolder) return files;
  // Subfolders come after the folder's own files, and each one's result is appended whole, so the
  // order is depth first.
  for (const std::string& folder : BuildDirectories(curPath)) {
    std::vector<std::string> below = WalkWithPath(folder, true);
    files.insert(files.end(), below.begin(), below.end());
  }
  return files;
}

std::vector<std::string> SearchLocalFileBase::SearchAllLocalFilesWithExtention(
    std::vector<std::string> fileExtensions) {
  // The list stays set afterwards and also filters later calls of SearchLocalFileWithPath.
  _fileExtensions = std::move(fileExtensions);
  return SearchLocalFileWithPath(Root(), true);
}

std::vector<std::string> SearchLocalFileBase::SearchAllLocalFilesWithExtention2(
    std::string_view searchPattern) {
  std::vector<std::string> found;
  m_visited.clear();
  // Depth first, each folder's own files before those below it.
  std::function<void(const std::string&)> walk = [&](const std::string& folder) {
    if (!FirstVisit(folder)) return;
    // Uses FilesIn and not BuildFiles, so a stored extension list or search text has no effect on
    // this search.
    for (const std::string& file : FilesIn(folder))
      if (MatchesPattern(fs::path(file).filename().string(), searchPattern)) found.push_back(file);
    for (const std::string& below : BuildDirectories(folder)) walk(below);
  };
  walk(Root());
  return found;
}

std::vector<std::string> SearchLocalFileBase::SearchAllLocalFilesWithExtention3(
    std::string_view searchPattern) {
  // Walk2 only appends, so results of an earlier search have to go first.
  filesList.clear();
  SearchLocalFileWithPath2(Root(), searchPattern, true);
  // A copy is sorted, which leaves filesList in the order of the walk.
  std::vector<std::string> sorted = filesList;
  std::ranges::sort(sorted, AlphanumComparatorFast());
  return sorted;
}

// Adds to filesList without clearing it, so a caller can gather several folders. Since the visited
// set is cleared, searching one folder twice lists its files twice.
void SearchLocalFileBase::SearchLocalFileWithPath2(const std::string& curPath,
                                                   std::string_view searchPattern,
                                                   bool includeSubFolder) {
  m_visited.clear();
  Walk2(curPath, searchPattern, includeSubFolder);
}

void SearchLocalFileBase::Walk2(const std::string& curPath, std::string_view searchPattern,
                                bool includeSubFolder) {
  if (text::Trim(curPath).empty() || !FirstVisit(curPath)) return;
  // Each level of the recursion has its own handler, so an unreadable folder is logged and its
  // siblings are still searched.
  try {
    for (const std::string& file : FilesIn(curPath)) {
      const std::string name = fs::path(file).filename().string();
      if (!text::Trim(name).empty() && MatchesPattern(name, searchPattern))
        filesList.push_back(file);
    }
    if (!includeSubFolder) return;
    for (const std::string& folder : BuildDirectories(curPath)) {
      const std::string name = fs::path(folder).filename().string();
      // These are prefix tests with case respected, so "AndroidBackup" is skipped along with
      // "Android". The folder the search starts from is not tested.
      if (name.starts_with(".") || name.starts_with("com.") || name.starts_with("_") ||
          name.starts_with("Android"))
        continue;
      Walk2(folder, searchPattern, true);
    }
  } catch (const fs::filesystem_error& error) {
    Log::Error("Get Local Files Exception: {}", error.what());
  }
}

bool SearchLocalFileBase::IsTopLevelReached(const std::string& curPath) const {
  const fs::path path(curPath);
  if (IsAndroidPlatform()) {
    // An empty path has no absolute form; it then stands for no folder at all.
    const auto parentOf = [](const fs::path& folder) {
      std::error_code error;
      return fs::absolute(folder, error).parent_path();
    };
    // Comparing parents makes the root and its sibling folders all count as the top level.
    return parentOf(path) == parentOf(_rootAndroidPath);
  }
  // A bare relative name such as "music" has no parent, and a file system root such as "/" is its
  // own parent. Both count as the top.
  return !path.has_parent_path() || path.parent_path() == path;
}

}  // namespace lumo
