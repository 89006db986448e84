#include "app/file_utilities.h"

#include <algorithm>

#include "app/encryption.h"
#include "engine/core/log.h"
#include "engine/core/run.h"
#include "engine/core/text.h"
#include "engine/io/files.h"
#include "engine/io/paths.h"
#include "engine/io/settings.h"

namespace lumo {

namespace fs = std::filesystem;

namespace {

const ResetAtEndOfRun kReset([] { FileUtilities::IS_ENCYPT_GAME = true; });

std::string Resolve(std::string_view path, bool absolute) {
  return absolute || path.empty() ? std::string(path) : FileUtilities::GetWritablePath(path);
}

}  // namespace

std::string FileUtilities::ENCYPT_GAME_KEY() { return Settings::String("encryption.gameKey"); }

std::string FileUtilities::GetWritableFolder() { return Paths::Data(); }

std::string FileUtilities::GetWritablePath(std::string_view relative) {
  if (relative.empty()) return GetWritableFolder() + "/";
  const auto path = Paths::Join(Paths::Data(), relative);
  if (!path) Log::Error("Not a name inside the data folder: {}", relative);
  return path.value_or("");
}

bool FileUtilities::IsFileExist(std::string_view path, bool absolute) {
  const fs::path file = Resolve(path, absolute);
  std::error_code ignored;
  fs::create_directories(file.parent_path(), ignored);
  return files::Exists(file);
}

std::string FileUtilities::LoadFile(std::string_view path, bool absolute) {
  return files::Read(Resolve(path, absolute)).value_or("");
}

std::vector<std::string> FileUtilities::LoadTextFile(std::string_view path, bool absolute) {
  const std::string content =
      text::Replace(files::WithoutByteOrderMark(LoadFile(path, absolute)), "\r\n", "\n");
  std::vector<std::string_view> lines = text::Split(content, '\n');
  if (lines.back().empty()) lines.pop_back();
  return {lines.begin(), lines.end()};
}

std::vector<std::string> FileUtilities::GetFiles(std::string_view folder, bool absolute) {
  std::vector<std::string> paths;
  std::error_code ignored;
  const fs::path full = absolute ? std::string(folder) : GetWritablePath(folder);
  for (const auto& entry : fs::directory_iterator(full, ignored)) {
    if (entry.is_regular_file(ignored)) paths.push_back(entry.path());
  }
  std::ranges::sort(paths);
  return paths;
}

std::string FileUtilities::SaveFile(std::string_view bytes, std::string_view path, bool absolute,
                                    bool /*isResource*/) {
  return SaveFileOtherThread(bytes, Resolve(path, absolute));
}

std::string FileUtilities::SaveTextFile(const std::vector<std::string>& lines,
                                        std::string_view path, bool absolute, bool isResource) {
  std::string content;
  for (const std::string& line : lines) content += line + '\n';
  return SaveFile(content, path, absolute, isResource);
}

std::string FileUtilities::SaveFileOtherThread(std::string_view bytes,
                                               const std::string& absolutePath) {
  return !absolutePath.empty() && files::Write(absolutePath, bytes) ? absolutePath : "";
}

bool FileUtilities::DeleteFile(std::string_view path, bool absolute) {
  return files::Remove(Resolve(path, absolute));
}

bool FileUtilities::CreateDirectory(std::string_view relativeFolder, bool replace) {
  const std::string folder = Resolve(relativeFolder, false);
  if (folder.empty()) return false;
  std::error_code error;
  if (replace) fs::remove_all(folder, error);
  if (!error) fs::create_directories(folder, error);
  if (error) Log::Error("Cannot create {}: {}", folder, error.message());
  return !error;
}

std::string FileUtilities::EncodeData(std::string_view text) {
  return IS_ENCYPT_GAME ? Encryption::Encrypt(text, ENCYPT_GAME_KEY()) : std::string(text);
}

std::string FileUtilities::DecodeData(std::string_view text) {
  if (!IS_ENCYPT_GAME) return std::string(text);
  bool decrypted = false;
  std::string plain =
      Encryption::Decrypt(text, ENCYPT_GAME_KEY(), [&](bool ok) { decrypted = ok; });
  return decrypted ? plain : std::string(text);
}

}  // namespace lumo
