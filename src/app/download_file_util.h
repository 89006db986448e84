// The download service: a connectivity check, time-outs, retries and a cache by version.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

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
/// Every answer comes on a later frame than the call, never inside it, whatever the outcome.
/// A file already on its way (the same type, URL, cache name and version) is not fetched again:
/// a later caller waits for that download, and keeps the attempts it would have had alone. They
/// are counted from the first attempt that begins after it asked, so the download goes on for as
/// long as one of its callers has an attempt left, and each caller is answered once: with the
/// file, or with nothing once its own attempts are spent.
class DownloadFileUtil : public SingletonMono<DownloadFileUtil> {
 public:
  /// Runs once, with the finished request, or null on failure. A caller that finds the content
  /// unusable disposes the request: it is then not written to the cache, and is removed from it if
  /// it came from there.
  using ResultCallback = std::function<void(WebRequestPtr)>;
  using ProgressCallback = std::function<void(float)>;

  /// How one caller wants a file fetched.
  struct Options {
    /// For each attempt, in seconds. A negative one is 1 s.
    float timeOut = 0;
    /// ResourceLoaderManager keeps the finished request.
    bool keepRequest = false;
    int maxRetry = 3;
    /// Before the first attempt, in seconds.
    float wait = 0;
    /// From 0 to 1, each frame of an attempt.
    ProgressCallback onProgress;
  };

  void OnDownloadFile(DownloadFileType type, std::string url, ResultCallback onResult,
                      Options options);
  /// Reads the copy named `cacheName` instead, if it is at least `version`. Only a caller's first
  /// attempt uses or writes the cache.
  void OnDownloadFileCheckCacheVersion(DownloadFileType type, std::string url, uint32_t version,
                                       std::string_view cacheName, ResultCallback onResult,
                                       Options options);

  void OnStart() override;

 private:
  struct Caller {
    ResultCallback onResult;
    ProgressCallback onProgress;
    int attempts;
    int attemptsLeft;
    /// Whether the attempt under way is one of its own: not when it asked in the middle of it.
    bool counts = false;
  };
  /// One file on its way, and everyone waiting for it.
  struct Download {
    std::string key;
    DownloadFileType type;
    std::string url;
    uint32_t version;
    std::optional<CachedFile> cache;
    float timeOut;
    float wait;
    bool keepRequest;
    std::vector<Caller> callers;
  };

  Routine OnDownloadFileRoutine(std::shared_ptr<Download> download);
  /// Answers the callers that `spent` picks, or all of them, each once in the order they asked.
  /// When none is left, a later call fetches the file anew.
  void Answer(Download& download, const WebRequestPtr& request,
              const std::function<bool(const Caller&)>& spent = {});

  std::map<std::string, std::shared_ptr<Download>> m_onTheirWay;
};

}  // namespace lumo
