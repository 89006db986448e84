#include "app/download_file_util.h"

#include <fmt/format.h>

#include "app/global_data.h"
#include "app/internet_connection_handler.h"
#include "app/resource_loader_manager.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/io/background.h"

namespace lumo {

namespace {

constexpr float kTimeOutIfNegative = 1;
constexpr float kRetryDelay = 1;
constexpr float kCacheWriteDelay = 0.5f;

WebRequest::Content ContentOf(DownloadFileType type) {
  switch (type) {
    case DownloadFileType::DownloadTexture:
      return WebRequest::Content::Texture;
    case DownloadFileType::DownloadAudioClip:
      return WebRequest::Content::AudioClip;
    case DownloadFileType::DownloadAssetBundle:
      return WebRequest::Content::Bundle;
    default:
      return WebRequest::Content::Bytes;
  }
}

// A kept request would otherwise hold every song ever fetched, decoded. The frames let a routine
// that waits for the result take the clip first.
Routine UnloadAudioSoon(WebRequestPtr request) {
  co_await NextFrame();
  co_await NextFrame();
  request->UnloadAudioClip();
}

}  // namespace

void DownloadFileUtil::OnStart() { Object().Add<GlobalData>(); }

void DownloadFileUtil::OnDownloadFile(DownloadFileType type, std::string url,
                                      ResultCallback onResult, ProgressCallback onProgress,
                                      float timeOut, bool keepRequest, int maxRetry, float wait) {
  OnDownloadFileCheckCacheVersion(type, std::move(url), 0, {}, std::move(onResult),
                                  std::move(onProgress), timeOut, keepRequest, maxRetry, wait);
}

void DownloadFileUtil::OnDownloadFileCheckCacheVersion(DownloadFileType type, std::string url,
                                                       uint32_t version, std::string_view cacheName,
                                                       ResultCallback onResult,
                                                       ProgressCallback onProgress, float timeOut,
                                                       bool keepRequest, int maxRetry, float wait) {
  if (url.empty()) return onResult(nullptr);
  std::string key = fmt::format("{} {} {} {}", static_cast<int>(type), version, cacheName, url);
  if (const auto found = m_onTheirWay.find(key); found != m_onTheirWay.end()) {
    Callers& callers = *found->second;
    callers.onResult.push_back(std::move(onResult));
    if (onProgress) callers.onProgress.push_back(std::move(onProgress));
    callers.keepRequest = callers.keepRequest || keepRequest;
    return;
  }
  auto callers = std::make_shared<Callers>(Callers{.key = key, .keepRequest = keepRequest});
  callers->onResult.push_back(std::move(onResult));
  if (onProgress) callers->onProgress.push_back(std::move(onProgress));
  m_onTheirWay.emplace(std::move(key), callers);

  Attempt attempt{.type = type,
                  .url = std::move(url),
                  .callers = std::move(callers),
                  .timeOut = timeOut < 0 ? kTimeOutIfNegative : timeOut,
                  .retriesLeft = maxRetry,
                  .wait = wait,
                  .version = version,
                  .cache = CachedFile::Named(cacheName)};
  attempt.fromCache = attempt.cache && attempt.cache->Satisfies(version, attempt.url);
  StartRoutine(OnDownloadFileRoutine(std::move(attempt)));
}

void DownloadFileUtil::Answer(const Attempt& attempt, const WebRequestPtr& request) {
  const auto found = m_onTheirWay.find(attempt.callers->key);
  if (found != m_onTheirWay.end() && found->second == attempt.callers) m_onTheirWay.erase(found);
  for (const ResultCallback& onResult : attempt.callers->onResult) onResult(request);
}

Routine DownloadFileUtil::OnDownloadFileRoutine(Attempt attempt) {
  const std::string url = attempt.fromCache ? attempt.cache->Url() : attempt.url;
  Log::Info("OnDownloadFileRoutine url: {}", url);
  if (url.starts_with("http")) {
    Pending<bool> online;
    InternetConnectionHandler::instance()->CheckInternet(online.Callback());
    if (!co_await online) co_return Answer(attempt, nullptr);
  }
  if (attempt.wait > 0) co_await Seconds(attempt.wait);

  const WebRequestPtr request = WebRequest::Get(url, ContentOf(attempt.type), attempt.version);
  for (float elapsed = 0; !request->IsDone();) {
    for (const ProgressCallback& onProgress : attempt.callers->onProgress)
      onProgress(request->Progress());
    elapsed += Time::Delta();
    if (elapsed > attempt.timeOut) break;
    co_await NextFrame();
  }
  StartRoutine(request->Succeeded() ? Succeed(attempt, request) : Fail(attempt, request));
}

Routine DownloadFileUtil::Succeed(Attempt attempt, WebRequestPtr request) {
  // Under the address asked for, not the cached copy's, so that a file fetched and later read from
  // the cache is held once.
  if (attempt.callers->keepRequest)
    ResourceLoaderManager::Instance().AddWebRequest(attempt.url, request);
  StartRoutine(UnloadAudioSoon(request));
  Answer(attempt, request);

  if (attempt.fromCache && !request->Succeeded()) attempt.cache->Remove();
  if (!attempt.cache || attempt.fromCache) co_return;
  if (attempt.type == DownloadFileType::DownloadAssetBundle) co_return;
  co_await Seconds(kCacheWriteDelay);
  if (request->Bytes().empty()) co_return;
  Background::Run(
      this,
      [cache = *attempt.cache, body = request->Bytes(), version = attempt.version] {
        cache.Store(body, version);
      },
      [] {});
}

Routine DownloadFileUtil::Fail(Attempt attempt, WebRequestPtr request) {
  Log::Warning("Download of {} failed: {}", request->Url(),
               request->IsDone() ? request->Error() : "it timed out");
  // A copy that cannot be read or decoded would fail every later download too.
  if (attempt.fromCache && request->IsDone()) attempt.cache->Remove();

  co_await Seconds(kRetryDelay);
  if (attempt.retriesLeft > 0) {
    --attempt.retriesLeft;
    attempt.wait = 0;
    attempt.cache.reset();
    attempt.fromCache = false;
    StartRoutine(OnDownloadFileRoutine(std::move(attempt)));
  } else {
    Answer(attempt, nullptr);
  }
  // A request that has timed out is left to run its course.
  co_await WaitUntil([&] { return request->IsDone(); });
}

}  // namespace lumo
