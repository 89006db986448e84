// Fetches what a level needs besides its table rows: its chart, its audio and its sound effects.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "content/chart/level_data.h"
#include "engine/core/ref.h"

namespace lumo {

class AudioClip;
class LevelGenerator;
struct SongDataData;
struct SongDataVXLData;

/// A link that begins with "http" is a web URL, and any other a path under the streaming folder.
class GamePlayUtilities {
 public:
  using DoneCallback = std::function<void(bool)>;
  using ClipCallback = std::function<void(std::shared_ptr<AudioClip>, const std::string& name)>;

  /// Asked when a chart or a song arrives. If it is not wanted by then, it only fills the cache.
  std::function<bool()> isWanted = [] { return true; };

  void DownloadLevelData(const LevelData::RequestData& requestData,
                         Ref<LevelGenerator> levelGenerator, DoneCallback onDone,
                         int maxRetry) const;
  void DownloadSongMP3(const SongDataVXLData& songData, bool isLocalSong, DoneCallback onDone,
                       int maxRetry) const;

  // `onClip` runs once for each clip in the archive.

  /// From the cloud drive when the content tool says so, else from the song's own archive.
  static void LoadSFX(const SongDataData& songData, ClipCallback onClip);
  /// The drive's archive named after the file of the session's song (TSystem::sessionSongData),
  /// or the default effects without one.
  static void LoadSoundEffectFromDrive(ClipCallback onClip);
  static void LoadSoundEffect(const SongDataData& songData, ClipCallback onClip);
  static void ExtractZipFile(std::string_view zipFileData, const std::string& targetDirectory,
                             const ClipCallback& onClip);
};

}  // namespace lumo
