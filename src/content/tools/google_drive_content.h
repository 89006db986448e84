// The content tool's view of one cloud-drive folder: its files sorted by kind, and the fetching of
// spreadsheets as text, audio as clips and sound-effect archives as bytes, by name.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/singleton_mono.h"
#include "content/tables/song_data_table.h"
#include "engine/audio/audio_clip.h"
#include "services/cloud_drive.h"

namespace lumo {

class GoogleDriveContent : public SingletonMono<GoogleDriveContent> {
 public:
  static constexpr std::string_view GOOGLE_DRIVE_CONTENT_MARKER = "googleDriveContent";
  static constexpr std::string_view csvMimeType = "text/csv";
  static constexpr std::string_view spreadSheetMimiType = CloudDrive::kSpreadsheetType;
  static constexpr std::string_view mp3MimeType = "audio";
  static constexpr std::string_view midiMimeType = "mid";
  static constexpr std::string_view zipMimeType = "application/x-zip-compressed";

  using SongListCallback = std::function<void(const std::vector<SongDataData>&)>;
  using TextCallback = std::function<void(const std::string&)>;
  using ClipCallback = std::function<void(AudioClipPtr)>;
  /// Null when there is no such archive, or it could not be fetched.
  using BytesCallback = std::function<void(std::shared_ptr<const std::string>)>;

  /// Set in the scene.
  std::string folderID;

  std::vector<DriveFile> mp3FileList, spreadSheetFileList, csvFileList, sfxZipFileList;
  std::vector<DriveFile> fileList;

  /// Each operation keeps one pending callback: a second call before the first answers takes
  /// over both answers. A failed request answers with the empty result.
  SongListCallback onLoadSongListDone;
  TextCallback onDownloadCSVDone;
  ClipCallback onDownloadMp3Done;
  BytesCallback onDownloadSFXDone;

  void LoadFilesFromGoogleDrive(SongListCallback onDone);
  void GetCSVFileFromName(const std::string& fileName, TextCallback onDone);
  void GetMp3FromName(const std::string& fileName, ClipCallback onDone);
  void GetZipSFXFromName(const std::string& fileName, BytesCallback onDone);

  /// Sorts a listing into the kind lists, and hands the song records of its audio to the
  /// pending callback.
  void onListDone(std::vector<DriveFile> files);

 private:
  const DriveFile* Named(const std::vector<DriveFile>& list, std::string_view name) const;
  CloudDrive Drive() const { return CloudDrive::FromSettings(); }
};

}  // namespace lumo
