/*
 * Downloads a level's chart, song and sound effects, and passes each on from a callback when it
 * arrives. Charts, songs that are not local and effect archives go through the versioned cache,
 * under names built from their IDs. Sound effects come as a zip archive, from the drive or the
 * song's own link, which is unpacked to a folder whose files are then loaded one by one as clips.
 */
#include "content/game_play_utilities.h"

#include <set>

#include "app/download_file_util.h"
#include "app/file_utilities.h"
#include "app/t_system.h"
#include "app/util/string_extension.h"
#include "audio/sound_manager.h"
#include "content/tables/song_data_table.h"
#include "content/tables/song_table.h"
#include "content/tools/content_tool_manager.h"
#include "content/tools/google_drive_content.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/log.h"
#include "engine/core/run.h"
#include "engine/io/paths.h"
#include "engine/io/web_request.h"
#include "engine/io/zip.h"
#include "gameplay/level_generator.h"

namespace lumo {
namespace {

constexpr float kShortTimeOut = 5, kLongTimeOut = 15;
constexpr int kRetries = 3;
constexpr Color kYellow{1, 235 / 255.0f, 4 / 255.0f, 1}, kRed{1, 0, 0, 1};

bool IsWebUrl(std::string_view link) { return link.starts_with("http"); }

/// Empty, which no download accepts, for a link that leaves the streaming folder.
std::string Locate(const std::string& link) {
  if (IsWebUrl(link)) return link;
  const auto path = Paths::Join(Paths::Streaming(), link);
  if (!path) Log::Error("The link \"{}\" is not under the streaming folder", link);
  return path ? path->string() : "";
}

/// The songs already named in a warning of a late start.
struct LateSongs {
  // Holds links, not titles, so two songs that share an MP3 give one warning.
  std::set<std::string> named;
};

/// An MP3 without its encoder's delay tag plays late by that delay, which the game cannot know.
void WarnIfLate(const AudioClip& clip, const SongDataVXLData& song) {
  // The link is recorded only for a late clip, because || skips the insert when the clip starts on
  // time.
  if (clip.StartsOnTime() || !PerRun<LateSongs>().named.insert(song.LinkMp3).second) return;
  Log::Warning(
      "The MP3 of \"{}\" ({}) has no encoder-delay tag, so it plays late against its chart",
      song.SongName, song.LinkMp3);
}

// Returns before the clip is loaded. The callback gets the file name without its extension, so
// "hit.wav" arrives as "hit"; a file that fails is logged and onClip is not called for it.
void LoadClip(const std::filesystem::path& file, const GamePlayUtilities::ClipCallback& onClip) {
  const auto onResult = [onClip, name = file.stem().string()](WebRequestPtr request) {
    if (!request || request->Bytes().empty())
      return Log::Info("{}", StringExtension::ToColor("LoadSFX failed ", kRed));
    const auto clip = request->GetAudioClip();
    if (!clip) return Log::Info("clip null {}", name);
    onClip(clip, name);
    Log::Info("load clip {}", name);
  };
  DownloadFileUtil::Instance()->OnDownloadFile(
      DownloadFileType::DownloadAudioClip, "file://" + file.string(), onResult,
      {.timeOut = kShortTimeOut, .keepRequest = true, .maxRetry = kRetries});
}

}  // namespace

void GamePlayUtilities::DownloadLevelData(const LevelData::RequestData& requestData,
                                          Ref<LevelGenerator> levelGenerator, DoneCallback onDone,
                                          int maxRetry) const {
  // Copies isWanted rather than capturing this, so the answer does not depend on this object still
  // existing when the chart arrives.
  const auto onResult = [levelGenerator, onDone, isWanted = isWanted](WebRequestPtr request) {
    if (!request) return onDone(false);
    // Holds references to this call's locals, so the builder has to run it before returning, as
    // CreateLevelFromJsonOnly does.
    const auto onBuilt = [&](bool built) {
      if (!built) request->Dispose();  // Keeps it out of the cache.
      onDone(built);
    };
    if (isWanted()) return levelGenerator->CreateLevelFromJson(request->Text(), onBuilt);
    // An unwanted chart is still built, in a temporary, to find out whether it is fit for the
    // cache.
    LevelData().CreateLevelFromJsonOnly(request->Text(), onBuilt);
  };
  DownloadFileUtil::Instance()->OnDownloadFileCheckCacheVersion(
      DownloadFileType::DownloadText, Locate(requestData.configPath), requestData.version,
      fmt::format("level_{}", requestData.ID), onResult,
      {.timeOut = kShortTimeOut, .maxRetry = maxRetry});
}

void GamePlayUtilities::DownloadSongMP3(const SongDataVXLData& songData, bool isLocalSong,
                                        DoneCallback onDone, int maxRetry) const {
  // songData is copied because the caller's reference may be gone by the time the song arrives.
  const auto onResult = [onDone, isWanted = isWanted, songData](WebRequestPtr request) {
    if (request && isWanted()) {
      const std::shared_ptr<AudioClip> clip = request->GetAudioClip();
      if (clip) WarnIfLate(*clip, songData);
      SoundManager::Instance()->LoadSound(TSystem::MAIN_SOUND_NAME, clip);
    }
    // True means that the file arrived, even if the song was no longer wanted and so was not
    // loaded.
    onDone(request != nullptr);
  };
  constexpr auto kType = DownloadFileType::DownloadAudioClip;
  const std::string& link = songData.LinkMp3;
  DownloadFileUtil& downloads = *DownloadFileUtil::Instance();
  if (isLocalSong) {
    downloads.OnDownloadFile(kType, IsWebUrl(link) ? link : "file://" + link, onResult,
                             {.timeOut = kShortTimeOut, .keepRequest = true, .maxRetry = maxRetry});
  } else {
    downloads.OnDownloadFileCheckCacheVersion(
        kType, Locate(link), songData.Version, fmt::format("mp3_{}", songData.SongDataID), onResult,
        {.timeOut = kLongTimeOut, .keepRequest = true, .maxRetry = kRetries});
  }
}

void GamePlayUtilities::LoadSFX(const SongDataData& songData, ClipCallback onClip) {
  const Ref<ContentToolSettings> tool = ContentToolSettings::Instance();
  if (tool && tool->isUseGoogleDrive) return LoadSoundEffectFromDrive(std::move(onClip));
  LoadSoundEffect(songData, std::move(onClip));
}

void GamePlayUtilities::LoadSoundEffectFromDrive(ClipCallback onClip) {
  // Captures onClip by value because it may run later, from the drive's callback.
  auto fallBack = [onClip] {
    SongDataData defaults;
    defaults.SFXGroup = "SoundEffects/SFXDefault1.zip";
    // Gives the default archive a cache name of its own, "SFX_9999".
    defaults.ID = 9999;
    LoadSoundEffect(defaults, onClip);
  };
  const Ref<GoogleDriveContent> drive = GoogleDriveContent::Instance();
  if (!drive) return fallBack();
  const Ref<TSystem> system = TSystem::instance();
  // A song name of "songs/abc.mid" gives "abc"; without a TSystem the name is empty.
  const std::string name =
      system ? std::filesystem::path(system->sessionSongData.songName).stem().string() : "";
  drive->GetZipSFXFromName(name, [onClip, fallBack](std::shared_ptr<const std::string> bytes) {
    // Missing or empty bytes count as no archive and lead to the default effects.
    if (bytes && !bytes->empty()) return ExtractZipFile(*bytes, "extracted", onClip);
    fallBack();
  });
}

void GamePlayUtilities::LoadSoundEffect(const SongDataData& songData, ClipCallback onClip) {
  const auto onResult = [onClip](WebRequestPtr request) {
    // A failed download ends here without a call to onClip, so a caller cannot wait for one.
    if (!request) return;
    Log::Info("{}", StringExtension::ToColor(
                        fmt::format("LoadSoundEffect {0}", request->Bytes().size()), kYellow));
    ExtractZipFile(request->Bytes(), "extracted", onClip);
  };
  DownloadFileUtil::Instance()->OnDownloadFileCheckCacheVersion(
      DownloadFileType::DownloadBinary, Locate(songData.SFXGroup), songData.version,
      fmt::format("SFX_{}", songData.ID), onResult,
      {.timeOut = kLongTimeOut, .keepRequest = true, .maxRetry = kRetries});
}

// The archive is read in full before this returns, so zipFileData need not live longer, but the
// clips arrive later through onClip.
void GamePlayUtilities::ExtractZipFile(std::string_view zipFileData,
                                       const std::string& targetDirectory,
                                       const ClipCallback& onClip) {
  if (!FileUtilities::CreateDirectory(targetDirectory, true)) return;
  FileUtilities::SaveFile(zipFileData, "soundEffects");
  try {
    ZipArchive(zipFileData).ExtractTo(FileUtilities::GetWritablePath(targetDirectory));
  } catch (const ZipError& error) {
    // Not fatal: the loop below still loads whatever files the folder holds.
    Log::Error("unzip error {}", error.what());
  }
  for (const std::string& file : FileUtilities::GetFiles(targetDirectory)) LoadClip(file, onClip);
}

}  // namespace lumo
