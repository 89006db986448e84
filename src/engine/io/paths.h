// The folders the game reads and writes. The host sets them for a run. Main thread only.
#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

namespace lumo {

class Paths {
 public:
  /// The writable folder. Throws if none has been set, so that nothing lands in a stray place.
  static const std::filesystem::path& Data();
  /// The built-in assets: "assets" beside the executable, unless set.
  static const std::filesystem::path& Assets();
  static std::filesystem::path Streaming() { return Assets() / "streaming"; }

  /// Creates the folder. False if that fails or it cannot be written to.
  static bool SetData(const std::filesystem::path& folder);
  /// False if there is no such folder.
  static bool SetAssets(const std::filesystem::path& folder);

  /// A path strictly inside `folder`; nothing if `relative` is empty, absolute or climbs with "..".
  static std::optional<std::filesystem::path> Join(const std::filesystem::path& folder,
                                                   std::string_view relative);
};

}  // namespace lumo
