/*
 * Serves drive requests from a folder on disk. A list request carries ParentQuery's text, which
 * ParentOf turns back into a folder id, and the ids in the listing are what Export and Download
 * take. Paths are worked out on the calling thread and files are read in the background. A refused
 * request takes the same route with an empty path, so its failure arrives like any other.
 */
#include "services/cloud_drive.h"

#include <algorithm>
#include <fstream>
#include <iterator>

#include "engine/core/text.h"
#include "engine/io/background.h"
#include "engine/io/paths.h"
#include "engine/io/settings.h"

namespace lumo {

namespace {

constexpr std::string_view kSheetExtension = ".sheet";

// A folder or an unreadable path gives nothing, while an empty file gives an empty string.
std::optional<std::string> ReadFile(const std::filesystem::path& path) {
  std::error_code error;
  if (!std::filesystem::is_regular_file(path, error)) return std::nullopt;
  std::ifstream file(path, std::ios::binary);
  if (!file) return std::nullopt;
  return std::string(std::istreambuf_iterator<char>(file), {});
}

}  // namespace

CloudDrive CloudDrive::FromSettings() {
  const std::filesystem::path folder = Settings::String("contentTool.driveFolder", "drive");
  return CloudDrive(folder.is_absolute() ? folder : Paths::Data() / folder);
}

std::string CloudDrive::ParentQuery(std::string_view folderId) {
  std::string quoted;
  for (const char c : folderId) {
    // Escapes the two characters that ParentOf treats specially: the id it's becomes ('it\'s' in
    // parents).
    if (c == '\\' || c == '\'') quoted += '\\';
    quoted += c;
  }
  return "('" + quoted + "' in parents)";
}

std::optional<std::string> CloudDrive::ParentOf(std::string_view query) {
  constexpr std::string_view kOpen = "('";
  constexpr std::string_view kClose = "' in parents)";
  if (!query.starts_with(kOpen)) return std::nullopt;
  std::string id;
  // Undoes the escaping: a backslash is dropped and the character after it kept, so only a bare
  // quote ends the id.
  size_t i = kOpen.size();
  for (; i < query.size() && query[i] != '\''; ++i) {
    if (query[i] == '\\') {
      if (++i == query.size()) return std::nullopt;
    }
    id += query[i];
  }
  // The rest must match exactly, so a query with a further condition is refused. If the closing
  // quote is missing, i equals the size and substr gives an empty view, which fails too.
  if (query.substr(i) != kClose) return std::nullopt;
  return id;
}

std::string CloudDrive::MimeTypeOf(const std::filesystem::path& file) {
  const std::string extension = text::Lower(file.extension().string());
  if (extension == kSheetExtension) return std::string(kSpreadsheetType);
  if (extension == ".csv") return "text/csv";
  if (extension == ".mp3") return "audio/mpeg";
  if (extension == ".wav") return "audio/wav";
  if (extension == ".ogg") return "audio/ogg";
  if (extension == ".mid" || extension == ".midi") return "audio/midi";
  if (extension == ".zip") return "application/x-zip-compressed";
  if (extension == ".txt") return "text/plain";
  return "application/octet-stream";
}

std::optional<std::filesystem::path> CloudDrive::Locate(std::string_view relative) const {
  return Paths::Join(m_root, relative);
}

void CloudDrive::List(Owner owner, std::string query, std::string space,
                      ListCallback onDone) const {
  const std::optional<std::string> folderId = ParentOf(query);
  // Only the space "drive" is served; another space or form of query leaves the folder empty, and
  // the task then answers nothing.
  const std::optional<std::filesystem::path> folder =
      folderId && space == "drive" ? Locate(*folderId) : std::nullopt;
  Background::Run(
      owner,
      [folder, id = folderId.value_or("")]() -> std::optional<std::vector<DriveFile>> {
        std::error_code error;
        if (!folder || !std::filesystem::is_directory(*folder, error)) return std::nullopt;
        std::vector<DriveFile> files;
        for (const auto& entry : std::filesystem::directory_iterator(*folder, error)) {
          if (!entry.is_regular_file(error)) continue;
          const std::filesystem::path& path = entry.path();
          const bool sheet = text::Lower(path.extension().string()) == kSheetExtension;
          // The id keeps the full file name so that it can be located again, while a sheet's shown
          // name loses its extension: songs/Level.sheet is listed as "Level".
          files.push_back({id + "/" + path.filename().string(),
                           sheet ? path.stem().string() : path.filename().string(),
                           MimeTypeOf(path),
                           {}});
        }
        // A folder that cannot be opened gives an empty walk, and only the error tells it from an
        // empty folder.
        if (error) return std::nullopt;
        // Directory iteration has no set order, so the sort is what makes the listing repeatable.
        std::ranges::sort(files, {}, &DriveFile::name);
        return files;
      },
      std::move(onDone));
}

void CloudDrive::Export(Owner owner, std::string fileId, std::string mimeType,
                        BytesCallback onDone) const {
  std::optional<std::filesystem::path> file = Locate(fileId);
  // A sheet's file already holds comma-separated text, so exporting it is a plain read; other
  // files and other target types are refused.
  if (file && (mimeType != "text/csv" || MimeTypeOf(*file) != kSpreadsheetType)) file.reset();
  Background::Run(
      owner, [file] { return file ? ReadFile(*file) : std::nullopt; }, std::move(onDone));
}

void CloudDrive::Download(Owner owner, std::string fileId, BytesCallback onDone) const {
  const std::optional<std::filesystem::path> file = Locate(fileId);
  Background::Run(
      owner, [file] { return file ? ReadFile(*file) : std::nullopt; }, std::move(onDone));
}

}  // namespace lumo
