// Finds files on the device for picking local content: a walk of the folder tree from the
// device's storage root (here the current folder) by extension, wildcard pattern or name filter.
#pragma once

#include <filesystem>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "app/device/platform_utils.h"
#include "app/singleton_mono.h"

namespace lumo {

class SearchLocalFileBase : public framework::SingletonMono<SearchLocalFileBase> {
 public:
  std::string _searchFilter;
  std::string _rootAndroidPath;
  std::vector<std::string> _fileExtensions;
  bool isSetupAndroidVAriable = false;
  std::vector<std::string> filesList;

  void OnStart() override { SetupAndroidVariables(); }
  void SetupAndroidVariables();
  /// Empty off Android. On Android the platform's external storage folder, or the current
  /// folder, with a warning, when the platform cannot say.
  std::string GetAndroidExternalFilesDir() const;
  void SetSearchFilter(std::string searchFilter) { _searchFilter = std::move(searchFilter); }

  // Each throws std::filesystem::filesystem_error when a folder cannot be read, unless it says
  // otherwise. A folder reached again through a link is not walked twice.

  /// Files under the root whose extension holds one of `fileExtensions`; none means any.
  std::vector<std::string> SearchAllLocalFilesWithExtention(
      std::vector<std::string> fileExtensions);
  /// Files under the root whose name matches `searchPattern` ("*" and "?"), letter case aside.
  std::vector<std::string> SearchAllLocalFilesWithExtention2(std::string_view searchPattern);
  /// The same, skipping folders whose names begin with ".", "com.", "_" or "Android", in natural
  /// order. A folder that cannot be read is logged and skipped.
  std::vector<std::string> SearchAllLocalFilesWithExtention3(std::string_view searchPattern);

  std::vector<std::string> SearchLocalFileWithPath(const std::string& curPath,
                                                   bool includeSubFolder);
  void SearchLocalFileWithPath2(const std::string& curPath, std::string_view searchPattern,
                                bool includeSubFolder);
  std::vector<std::string> BuildFiles(const std::string& curPath) const;
  std::vector<std::string> BuildDirectories(const std::string& curPath) const;

  std::vector<std::string> ApplyFileExtentionFilter(const std::vector<std::string>& files,
                                                    std::string_view sExt) const;
  std::vector<std::string> ApplyFileSearchFilter(const std::vector<std::string>& files) const;
  bool CompatibleFileExtension(std::string_view file) const;

  bool IsTopLevelReached(const std::string& curPath) const;
  static bool IsAndroidPlatform() { return PlatformUtils::IsAndroid(); }
  // The game runs on neither as a desktop player here.
  static bool IsWindowsPlatform() { return false; }
  static bool IsMacOsPlatform() { return false; }

  /// `*` any run of characters, `?` any one, letter case aside.
  static bool MatchesPattern(std::string_view name, std::string_view pattern);

 private:
  std::string Root();
  /// False, and remembers it, for a folder seen before in this search.
  bool FirstVisit(const std::filesystem::path& folder);
  void Walk2(const std::string& curPath, std::string_view searchPattern, bool includeSubFolder);
  std::vector<std::string> WalkWithPath(const std::string& curPath, bool includeSubFolder);

  std::set<std::filesystem::path> m_visited;
};

}  // namespace lumo
