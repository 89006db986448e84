/*
 * Lists one drive folder, sorts its files by kind and then fetches single files by name. Only
 * onListDone fills the kind lists, so a listing must have been answered before a fetch can find
 * anything. Each request parks its callback in a member, which the answer reads when it arrives. A
 * missing name and a failed fetch both still call back, with an empty text or a null pointer.
 */
#include "content/tools/google_drive_content.h"

#include "app/download_file_util.h"
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/io/files.h"
#include "engine/io/paths.h"

namespace lumo {

namespace {

constexpr float kTimeOut = 5;
constexpr int kRetries = 3;

}  // namespace

// The match is exact, case included, and the first of several equal names wins. The pointer leads
// into the list, so it is good only until the next listing refills it.
const DriveFile* GoogleDriveContent::Named(const std::vector<DriveFile>& list,
                                           std::string_view name) const {
  for (const DriveFile& file : list)
    if (file.name == name) return &file;
  return nullptr;
}

void GoogleDriveContent::LoadFilesFromGoogleDrive(SongListCallback onDone) {
  onLoadSongListDone = std::move(onDone);
  Drive().List(this, CloudDrive::ParentQuery(folderID), "drive",
               [this](std::optional<std::vector<DriveFile>> files) {
                 if (!files) Log::Warning("The drive folder {} could not be listed", folderID);
                 // A failed listing is treated as an empty folder: the earlier lists are cleared
                 // and the callback receives no songs.
                 onListDone(files.value_or(std::vector<DriveFile>{}));
               });
}

void GoogleDriveContent::onListDone(std::vector<DriveFile> files) {
  // Emptied first, so that a repeated listing replaces the earlier one and does not add to it.
  mp3FileList.clear();
  spreadSheetFileList.clear();
  csvFileList.clear();
  sfxZipFileList.clear();
  fileList = std::move(files);

  std::string listing;
  for (const DriveFile& file : fileList) {
    listing += "File " + file.name + " " + file.mimeType + "\n";
    if (file.mimeType == csvMimeType) {
      csvFileList.push_back(file);
    } else if (file.mimeType == spreadSheetMimiType) {
      spreadSheetFileList.push_back(file);
    } else if (text::Contains(file.mimeType, mp3MimeType) &&
               !text::Contains(file.mimeType, midiMimeType)) {
      // The type is tested by substring: "audio/mpeg" lands here, while "audio/midi" also contains
      // "mid" and stays in fileList alone.
      mp3FileList.push_back(file);
    } else if (file.mimeType == zipMimeType) {
      sfxZipFileList.push_back(file);
      Log::Info("addToZip {}", file.name);
    }
  }
  Log::Info("{}", listing);

  std::vector<SongDataData> songs;
  for (const DriveFile& file : mp3FileList) {
    SongDataData song;
    // The name is kept as the drive has it, extension included, so GetMp3FromName finds the file
    // when given this songName.
    song.songName = file.name;
    song.unlockType = 1;
    song.qrdID = -1;
    // The marker stands in all three fields where a table row would hold a link or path.
    song.linkMP3 = song.SFXGroup = song.linkConfig = std::string(GOOGLE_DRIVE_CONTENT_MARKER);
    song.linkMidi = "csv";
    song.singer = "";
    song.SpeedMC = 100;
    songs.push_back(std::move(song));
  }
  if (onLoadSongListDone) onLoadSongListDone(songs);
}

// For "song1" this first looks for a spreadsheet called "song1" and has the drive export it as
// CSV, then for a plain file called "song1.csv". The spreadsheet wins when both exist.
void GoogleDriveContent::GetCSVFileFromName(const std::string& fileName, TextCallback onDone) {
  onDownloadCSVDone = std::move(onDone);
  auto answer = [this](std::optional<std::string> bytes) {
    if (!bytes) Log::Warning("A drive file could not be fetched");
    // Failure becomes an empty text, which the callback cannot tell from an empty file.
    const std::string text = bytes.value_or("");
    Log::Info("download csv file done {}", text.size());
    Log::Info("download csv file done \n{}", text);
    if (onDownloadCSVDone) onDownloadCSVDone(text);
  };
  if (const DriveFile* sheet = Named(spreadSheetFileList, fileName)) {
    return Drive().Export(this, sheet->id, std::string(csvMimeType), answer);
  }
  Log::Info("Spreadsheet {} not found, trying with csv instead", fileName);
  if (const DriveFile* csv = Named(csvFileList, fileName + ".csv")) {
    return Drive().Download(this, csv->id, answer);
  }
  Log::Info("File name {} does not contain on drive folder", fileName);
  if (onDownloadCSVDone) onDownloadCSVDone("");
}

// The name must carry its extension, since nothing is appended here, unlike in the CSV and zip
// lookups.
void GoogleDriveContent::GetMp3FromName(const std::string& fileName, ClipCallback onDone) {
  onDownloadMp3Done = std::move(onDone);
  const DriveFile* audio = Named(mp3FileList, fileName);
  if (!audio) {
    Log::Info("File name {} does not contain on drive folder", fileName);
    if (onDownloadMp3Done) onDownloadMp3Done(nullptr);
    return;
  }
  Drive().Download(this, audio->id, [this](std::optional<std::string> bytes) {
    if (!bytes) {
      Log::Warning("A drive file could not be fetched");
      if (onDownloadMp3Done) onDownloadMp3Done(nullptr);
      return;
    }
    Log::Info("download mp3 file done {}", bytes->size());
    const std::filesystem::path copy = Paths::Data() / "bytes.mp3";
    if (!files::Write(copy, *bytes)) {
      if (onDownloadMp3Done) onDownloadMp3Done(nullptr);
      return;
    }
    auto onClip = [this](WebRequestPtr request) {
      // A null request gives a null clip, and the callback below still runs, so the caller always
      // learns that the request has ended.
      AudioClipPtr clip = request ? request->GetAudioClip() : nullptr;
      if (request && !request->Error().empty()) Log::Info("Error {}", request->Error());
      if (clip) Log::Info("Parse audioclip done {}", clip->Length());
      if (onDownloadMp3Done) onDownloadMp3Done(clip);
    };
    DownloadFileUtil::Instance()->OnDownloadFile(
        DownloadFileType::DownloadAudioClip, "file://" + copy.string(), TiedTo(this, onClip),
        {.timeOut = kTimeOut, .keepRequest = true, .maxRetry = kRetries});
  });
}

void GoogleDriveContent::GetZipSFXFromName(const std::string& fileName, BytesCallback onDone) {
  onDownloadSFXDone = std::move(onDone);
  // The caller passes the bare name: "drums" finds "drums.zip".
  const DriveFile* archive = Named(sfxZipFileList, fileName + ".zip");
  if (!archive) {
    Log::Info("File name {} does not contain on drive folder", fileName);
    if (onDownloadSFXDone) onDownloadSFXDone(nullptr);
    return;
  }
  // The bytes are moved into a shared buffer, so a large archive is not copied. Null marks a
  // failed fetch, whereas an archive of zero bytes arrives as an empty string.
  Drive().Download(this, archive->id, [this](std::optional<std::string> bytes) {
    if (bytes) Log::Info("download zip file done {}", bytes->size());
    if (onDownloadSFXDone)
      onDownloadSFXDone(bytes ? std::make_shared<const std::string>(std::move(*bytes)) : nullptr);
  });
}

}  // namespace lumo
