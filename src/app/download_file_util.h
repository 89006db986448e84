// The download service: a connectivity check, time-outs, retries and a cache by version.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "app/cached_file.h"
#include "app/singleton_mono.h"
#include "engine/io/web_request.h"

namespace lumo {

enum class DownloadFileType {
  DownloadBinary,
  DownloadText,
  DownloadTexture,
  DownloadAudioClip,
  DownloadAssetBundle
};

/// The callbacks may outlive their caller: wrap them in TiedTo, or use a Pending.
/// A file already on its way (the same type, URL, cache name and version) is not fetched again:
/// the later callers wait for that download, under its time-out and retries, and each is answered
/// with its result.
class DownloadFileUtil : public SingletonMono<DownloadFileUtil> {
 public:
  /// Runs once, with the finished request, or null on failure. A request that it disposes is not
  /// written to the cache, and is removed from it if it came from there.
  using ResultCallback = std::function<void(WebRequestPtr)>;
  using ProgressCallback = std::function<void(float)>;

  /// `timeOut` is for each attempt. With `keepRequest`, ResourceLoaderManager keeps the result.
  void OnDownloadFile(DownloadFileType type, std::string url, ResultCallback onResult,
                      ProgressCallback onProgress, float timeOut, bool keepRequest,
                      int maxRetry = 3, float wait = 0);
  /// Reads the copy named `cacheName` instead, if it is at least `version`. Only the first attempt
  /// uses or writes the cache.
  void OnDownloadFileCheckCacheVersion(DownloadFileType type, std::string url, uint32_t version,
                                       std::string_view cacheName, ResultCallback onResult,
                                       ProgressCallback onProgress, float timeOut, bool keepRequest,
                                       int maxRetry = 3, float wait = 0);

  void OnStart() override;

 private:
  /// Everyone waiting for one download.
  struct Callers {
    std::string key;
    std::vector<ResultCallback> onResult;
    std::vector<ProgressCallback> onProgress;
    bool keepRequest = false;
  };
  struct Attempt {
    DownloadFileType type;
    std::string url;
    std::shared_ptr<Callers> callers;
    float timeOut;
    int retriesLeft;
    float wait;
    uint32_t version;
    std::optional<CachedFile> cache;
    bool fromCache = false;
  };

  Routine OnDownloadFileRoutine(Attempt attempt);
  Routine Succeed(Attempt attempt, WebRequestPtr request);
  Routine Fail(Attempt attempt, WebRequestPtr request);
  /// Answers every caller once, and lets a later call fetch the file anew.
  void Answer(const Attempt& attempt, const WebRequestPtr& request);

  std::map<std::string, std::shared_ptr<Callers>> m_onTheirWay;
};

}  // namespace lumo
