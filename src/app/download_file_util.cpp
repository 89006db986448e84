#include "app/download_file_util.h"

#include <algorithm>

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

// A request that has timed out is left to run its course, beside the attempts after it.
Routine RunItsCourse(WebRequestPtr request) {
  co_await WaitUntil([&request] { return request->IsDone(); });
}

}  // namespace

void DownloadFileUtil::OnStart() { Object().Add<GlobalData>(); }

void DownloadFileUtil::OnDownloadFile(DownloadFileType type, std::string url,
                                      ResultCallback onResult, Options options) {
  OnDownloadFileCheckCacheVersion(type, std::move(url), 0, {}, std::move(onResult),
                                  std::move(options));
}

void DownloadFileUtil::OnDownloadFileCheckCacheVersion(DownloadFileType type, std::string url,
                                                       uint32_t version, std::string_view cacheName,
                                                       ResultCallback onResult, Options options) {
  const int attempts = std::max(options.maxRetry, 0) + 1;
  Caller caller{.onResult = std::move(onResult),
                .onProgress = std::move(options.onProgress),
                .attempts = attempts,
                .attemptsLeft = attempts};
  std::string key = fmt::format("{} {} {} {}", static_cast<int>(type), version, cacheName, url);
  if (const auto found = m_onTheirWay.find(key); found != m_onTheirWay.end()) {
    Download& download = *found->second;
    download.callers.push_back(std::move(caller));
    download.keepRequest = download.keepRequest || options.keepRequest;
    return;
  }
  auto download = std::make_shared<Download>(
      Download{.key = key,
               .type = type,
               .url = std::move(url),
               .version = version,
               .cache = CachedFile::Named(cacheName),
               .timeOut = options.timeOut < 0 ? kTimeOutIfNegative : options.timeOut,
               .wait = options.wait,
               .keepRequest = options.keepRequest});
  download->callers.push_back(std::move(caller));
  m_onTheirWay.emplace(std::move(key), download);
  StartRoutine(OnDownloadFileRoutine(std::move(download)));
}

void DownloadFileUtil::Answer(Download& download, const WebRequestPtr& request,
                              const std::function<bool(const Caller&)>& spent) {
  std::vector<Caller> answered, waiting;
  for (Caller& caller : download.callers)
    (!spent || spent(caller) ? answered : waiting).push_back(std::move(caller));
  download.callers = std::move(waiting);
  // Before the callbacks, so that one that asks again starts a download of its own.
  if (download.callers.empty()) {
    const auto found = m_onTheirWay.find(download.key);
    if (found != m_onTheirWay.end() && found->second.get() == &download) m_onTheirWay.erase(found);
  }
  for (const Caller& caller : answered) caller.onResult(request);
}

Routine DownloadFileUtil::OnDownloadFileRoutine(std::shared_ptr<Download> download) {
  // Even an answer known at once waits for it, so that every caller is answered the same way.
  co_await NextFrame();
  if (download->url.empty()) co_return Answer(*download, nullptr);
  bool fromCache = download->cache && download->cache->Satisfies(download->version, download->url);

  WebRequestPtr request;
  // A caller's first attempt is the one that may write the cache.
  bool firstOfACaller = false;
  for (;;) {
    firstOfACaller = false;
    for (Caller& caller : download->callers) {
      caller.counts = true;
      firstOfACaller = firstOfACaller || caller.attemptsLeft == caller.attempts;
    }
    const std::string url = fromCache ? download->cache->Url() : download->url;
    Log::Info("OnDownloadFileRoutine url: {}", url);
    if (url.starts_with("http")) {
      Pending<bool> online;
      InternetConnectionHandler::instance()->CheckInternet(online.Callback());
      if (!co_await online) co_return Answer(*download, nullptr);
    }
    // Only before the first attempt.
    if (download->wait > 0) co_await Seconds(std::exchange(download->wait, 0.f));

    request = WebRequest::Get(url, ContentOf(download->type), download->version);
    for (float elapsed = 0; !request->IsDone();) {
      for (const Caller& caller : download->callers)
        if (caller.onProgress) caller.onProgress(request->Progress());
      elapsed += Time::Delta();
      if (elapsed > download->timeOut) break;
      co_await NextFrame();
    }
    if (request->Succeeded()) break;

    Log::Warning("Download of {} failed: {}", request->Url(),
                 request->IsDone() ? request->Error() : "it timed out");
    // A copy that cannot be read or decoded would fail every later download too.
    if (fromCache && request->IsDone()) download->cache->Remove();
    if (!request->IsDone()) StartRoutine(RunItsCourse(request));
    fromCache = false;
    co_await Seconds(kRetryDelay);
    for (Caller& caller : download->callers) caller.attemptsLeft -= caller.counts;
    Answer(*download, nullptr, [](const Caller& caller) { return caller.attemptsLeft == 0; });
    if (download->callers.empty()) co_return;
  }

  // Under the address asked for, not the cached copy's, so that a file fetched and later read from
  // the cache is held once.
  if (download->keepRequest)
    ResourceLoaderManager::Instance().AddWebRequest(download->url, request);
  StartRoutine(UnloadAudioSoon(request));
  Answer(*download, request);
  // A caller that found the content unusable has disposed of the request.
  const bool refused = !request->Succeeded();
  if (refused && fromCache) download->cache->Remove();
  if (refused || fromCache || !firstOfACaller || !download->cache) co_return;
  if (download->type == DownloadFileType::DownloadAssetBundle) co_return;
  co_await Seconds(kCacheWriteDelay);
  if (request->Bytes().empty()) co_return;
  Background::Run(
      this,
      [cache = *download->cache, body = request->Bytes(), version = download->version] {
        cache.Store(body, version);
      },
      [] {});
}

}  // namespace lumo
