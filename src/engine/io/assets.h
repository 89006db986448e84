// The files shipped with the game, by their path under the assets folder. Main thread only.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace lumo {

class Assets {
 public:
  /// Where the asset would be; an empty path if the name leaves the assets folder.
  static std::filesystem::path Path(std::string_view relative);
  static bool Exists(std::string_view relative);

  static std::optional<std::string> Bytes(std::string_view relative);
  /// The same without a leading byte-order mark.
  static std::optional<std::string> Text(std::string_view relative);
};

}  // namespace lumo
