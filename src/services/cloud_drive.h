// A cloud file store kept in a local folder: each subfolder is a drive folder, known by its
// name, and each file in it a drive file. Spreadsheets are ".sheet" files of comma-separated text.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/ref.h"

namespace lumo {

struct DriveFile {
  /// The folder's name, "/", and the file's.
  std::string id;
  std::string name;
  std::string mimeType;
  std::string content;
};

class CloudDrive {
 public:
  static constexpr std::string_view kSpreadsheetType = "application/vnd.google-apps.spreadsheet";

  using ListCallback = std::function<void(std::optional<std::vector<DriveFile>>)>;
  using BytesCallback = std::function<void(std::optional<std::string>)>;

  /// The setting "contentTool.driveFolder", under the data folder unless it is absolute.
  static CloudDrive FromSettings();
  explicit CloudDrive(std::filesystem::path root) : m_root(std::move(root)) {}

  /// A query for the files of one folder, with the id quoted so that it cannot change the query.
  static std::string ParentQuery(std::string_view folderId);
  /// The folder id of a query of that form; nothing for any other query.
  static std::optional<std::string> ParentOf(std::string_view query);

  // Each answers on the main thread between frames, unless `owner` is gone; nothing on failure.

  /// The files of the folder the query names, in name order, without their content.
  void List(Owner owner, std::string query, std::string space, ListCallback onDone) const;
  /// A spreadsheet's text in `mimeType`, which must be "text/csv".
  void Export(Owner owner, std::string fileId, std::string mimeType, BytesCallback onDone) const;
  void Download(Owner owner, std::string fileId, BytesCallback onDone) const;

  /// The media type that a file's name implies.
  static std::string MimeTypeOf(const std::filesystem::path& file);

 private:
  std::optional<std::filesystem::path> Locate(std::string_view relative) const;

  std::filesystem::path m_root;
};

}  // namespace lumo
