/*
 * Downloads textures and sprites and caches them by url, with separate maps for requests, textures
 * and sprites. Both sprite methods go through DownLoadTexture, which answers from its cache or
 * starts a download. On a cache hit the callback runs before the call returns, so callers must be
 * ready for it. The two share one sprite map, so for the same key the sprite stored first, cropped
 * or whole, is the one later calls get.
 */
#include "app/resource_loader_manager.h"

#include "app/download_file_util.h"
#include "app/file_utilities.h"
#include "engine/core/log.h"

namespace lumo {

namespace {

constexpr float kTextureTimeOut = 5;
constexpr int kTextureRetries = 3;

std::string PngName(std::string_view name) {
  // Turns "icon" into "icon.png" and leaves "icon.png" alone. Checking, locating and saving a
  // cache file all use it, so they agree on the name.
  return fmt::format("{}{}", name, text::Contains(name, ".png") ? "" : ".png");
}

SpritePtr CentredSquare(const TexturePtr& texture) {
  const int side = std::min(texture->Width(), texture->Height());
  // Half the size minus half the side: a 300 by 200 texture has side 200 and corner (50, 0), which
  // cuts 50 pixels from the left and right.
  const Size corner = texture->GetSize() / 2 - side / 2;
  return Sprite::FromTexture(texture, PixelRect{corner.x, corner.y, side, side});
}

}  // namespace

void ResourceLoaderManager::AddWebRequest(const std::string& url, WebRequestPtr request) {
  // A null or failed request is ignored, and an earlier entry for the url stays.
  if (request && request->Error().empty()) dicResourceLoader[url] = std::move(request);
}

WebRequestPtr ResourceLoaderManager::GetWebRequest(const std::string& url) const {
  const auto found = dicResourceLoader.find(url);
  if (found == dicResourceLoader.end() || !found->second->Error().empty()) return nullptr;
  return found->second;
}

// The arguments are copies, so they stay valid while the map entries are erased.
void ResourceLoaderManager::DisposeWWW(std::string url, WebRequestPtr request) {
  if (!request) return Log::Error("Unload Resource Exception:{} has no request", url);
  request->Dispose();
  dicResourceLoader.erase(url);
  dicTextureLoader.erase(url);
  dicSpriteLoader.erase(url);
}

void ResourceLoaderManager::FreeAudioAndAssetBundle() {
  std::erase_if(dicResourceLoader, [](const auto& entry) {
    const auto& [url, request] = entry;
    const bool unwanted =
        request->Error().empty() && (request->GetBundle() || text::Contains(url, ".mp3"));
    if (unwanted) request->Dispose();
    return unwanted;
  });
}

void ResourceLoaderManager::FreeMemory() {
  // Callbacks waiting in dicWait are left alone, so a sprite download under way still delivers and
  // fills the caches again.
  for (const auto& [url, request] : dicResourceLoader) request->Dispose();
  dicResourceLoader.clear();
  dicTextureLoader.clear();
  dicSpriteLoader.clear();
}

void ResourceLoaderManager::RemoveTexture(const std::string& key) {
  if (dicTextureLoader.erase(key) == 0) return Log::Info("Unload Resource Not Find");
  // A stored sprite would keep the texture alive.
  dicSpriteLoader.erase(key);
  dicResourceLoader.erase(key);
}

void ResourceLoaderManager::DownLoadTexture(const std::string& url, TextureCallback onTexture,
                                            Action onError, bool retry, int retries, float wait) {
  if (url.empty()) {
    if (onError) onError();
    return;
  }
  if (dicTextureLoader.contains(url)) return onTexture(dicTextureLoader[url]);

  // Captures copies, because the result may arrive after the caller's arguments are gone. A null
  // request means failure; with retry on and retries at 2, up to two further downloads follow
  // before onError is called.
  const auto onResult = [=, this](WebRequestPtr request) {
    if (request) {
      onTexture(dicTextureLoader[url] = request->GetTexture());
    } else if (retry && retries > 0) {
      DownLoadTexture(url, onTexture, onError, retry, retries - 1, wait);
      Log::Error("retry: {}", retries - 1);
    } else if (onError) {
      onError();
    }
  };
  DownloadFileUtil::Instance()->OnDownloadFile(
      DownloadFileType::DownloadTexture, url, onResult,
      {.timeOut = kTextureTimeOut, .keepRequest = true, .maxRetry = kTextureRetries, .wait = wait});
}

void ResourceLoaderManager::DownloadSprite(const std::string& url, SpriteCallback onSprite) {
  if (dicSpriteLoader.contains(url)) return onSprite(dicSpriteLoader[url]);
  // Queued before the download starts, because a cached texture calls back at once and expects the
  // list to exist. Three calls during one download share it and get three callbacks.
  dicWait[url].push_back(std::move(onSprite));
  if (dicWait[url].size() > 1) return;

  const auto onTexture = [this, url](TexturePtr texture) {
    const SpritePtr sprite = dicSpriteLoader[url] = CentredSquare(texture);
    // Taken out of the map before the callbacks run, so one that asks for sprites again cannot
    // alter the list being walked.
    const auto waiting = dicWait.extract(url);
    for (const SpriteCallback& callback : waiting.mapped()) callback(sprite);
  };
  // On failure the waiting callbacks are dropped uncalled. Erasing the entry lets the next request
  // start a new download instead of joining the old wait.
  DownLoadTexture(url, onTexture, [this, url] { dicWait.erase(url); });
}

void ResourceLoaderManager::DownloadSpriteDefault(std::string url, SpriteCallback onSprite,
                                                  bool useLocalCache) {
  // "skins/a.png" gives "a.png", and a url without a slash is used whole, since npos + 1 is 0. A
  // trailing slash gives an empty name, which turns the file cache off.
  const std::string name = url.substr(url.find_last_of("/\\") + 1);
  const bool cacheable = useLocalCache && !name.empty();
  if (cacheable && CheckExistCacheFile(name)) url = GetPathFileCache(name);
  if (dicSpriteLoader.contains(url)) return onSprite(dicSpriteLoader[url]);

  const auto onTexture = [=, this](TexturePtr texture) {
    if (cacheable && url.starts_with("http")) SaveToLocalCacheFile(name, *texture);
    onSprite(dicSpriteLoader[url] = Sprite::FromTexture(texture));
  };
  // No error callback is passed, so onSprite is simply not called after a failure.
  DownLoadTexture(url, onTexture, {});
}

bool ResourceLoaderManager::CheckExistCacheFile(std::string_view name) {
  return FileUtilities::IsFileExist(PngName(name));
}

std::string ResourceLoaderManager::GetPathFileCache(std::string_view name) {
  return "file://" + FileUtilities::GetWritablePath(PngName(name));
}

void ResourceLoaderManager::SaveToLocalCacheFile(std::string_view name, Texture& texture) {
  FileUtilities::SaveFile(texture.EncodePng(), PngName(name));
}

}  // namespace lumo
