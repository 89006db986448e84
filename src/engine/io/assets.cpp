/*
 * Turns names under the assets folder into paths and reads those files whole; a refused name
 * becomes an empty path, which then looks like a missing file.
 */
#include "engine/io/assets.h"

#include "engine/io/files.h"
#include "engine/io/paths.h"

namespace lumo {

std::filesystem::path Assets::Path(std::string_view relative) {
  return Paths::Join(Paths::Assets(), relative).value_or("");
}

bool Assets::Exists(std::string_view relative) { return files::Exists(Path(relative)); }

std::optional<std::string> Assets::Bytes(std::string_view relative) {
  return files::Read(Path(relative));
}

std::optional<std::string> Assets::Text(std::string_view relative) {
  const auto bytes = Bytes(relative);
  // The stripped view points into the local bytes, so it is copied out.
  if (!bytes) return std::nullopt;
  return std::string(files::WithoutByteOrderMark(*bytes));
}

}  // namespace lumo
