// File operations over the data folder.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace lumo {

/// A path is taken under the data folder unless `absolute` is set. One that would leave the folder
/// is refused with an error in the log, and then counts as empty.
class FileUtilities {
 public:
  static inline bool IS_ENCYPT_GAME = true;
  /// The setting "encryption.gameKey".
  static std::string ENCYPT_GAME_KEY();

  static std::string GetWritableFolder();
  static std::string GetWritablePath(std::string_view relative);

  /// Also creates the file's folder.
  static bool IsFileExist(std::string_view path, bool absolute = false);
  static std::string LoadFile(std::string_view path, bool absolute = false);
  static std::vector<std::string> LoadTextFile(std::string_view path, bool absolute = false);
  /// The full paths of the files directly in `folder`, sorted.
  static std::vector<std::string> GetFiles(std::string_view folder, bool absolute = false);

  // Each replaces the file atomically, and returns its full path, or nothing on failure.
  static std::string SaveFile(std::string_view bytes, std::string_view path, bool absolute = false,
                              bool isResource = false);
  static std::string SaveTextFile(const std::vector<std::string>& lines, std::string_view path,
                                  bool absolute = false, bool isResource = false);
  /// The one operation that may run off the main thread.
  static std::string SaveFileOtherThread(std::string_view bytes, const std::string& absolutePath);

  static bool DeleteFile(std::string_view path, bool absolute = false);
  /// With `replace`, an existing folder loses its contents. False on failure.
  static bool CreateDirectory(std::string_view relativeFolder, bool replace = false);

  static std::string EncodeData(std::string_view text);
  /// Text that cannot be decrypted comes back unchanged.
  static std::string DecodeData(std::string_view text);
};

}  // namespace lumo
