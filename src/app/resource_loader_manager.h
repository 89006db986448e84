// Keeps finished requests, textures and sprites in memory, by URL.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "app/singleton.h"
#include "engine/io/web_request.h"
#include "engine/render/sprite.h"

namespace lumo {

/// Whatever it lets go of is freed as soon as nothing else is using it.
class ResourceLoaderManager : public studio::Singleton<ResourceLoaderManager> {
 public:
  using Requests = std::map<std::string, WebRequestPtr>;
  using TextureCallback = std::function<void(TexturePtr)>;
  using SpriteCallback = std::function<void(SpritePtr)>;

  void AddWebRequest(const std::string& url, WebRequestPtr request);
  /// Null unless one is stored without an error.
  WebRequestPtr GetWebRequest(const std::string& url) const;
  const Requests& GetLoader() const { return dicResourceLoader; }

  void ClearWWW(const std::string& url) { dicResourceLoader.erase(url); }
  void DisposeWWW(std::string url, WebRequestPtr request);
  void FreeAudioAndAssetBundle();
  void FreeMemory();
  void RemoveTexture(const std::string& key);

  void DownLoadTexture(const std::string& url, TextureCallback onTexture, Action onError,
                       bool retry = false, int retries = 0, float wait = 0);
  /// The largest centred square of the picture. Callers of one URL share one download.
  void DownloadSprite(const std::string& url, SpriteCallback onSprite);
  /// The whole picture. With `useLocalCache` it is kept in the data folder, under its own name.
  void DownloadSpriteDefault(std::string url, SpriteCallback onSprite, bool useLocalCache);

  // `name` gets ".png" added unless it contains it.
  static bool CheckExistCacheFile(std::string_view name);
  static std::string GetPathFileCache(std::string_view name);
  static void SaveToLocalCacheFile(std::string_view name, Texture& texture);

 private:
  Requests dicResourceLoader;
  std::map<std::string, TexturePtr> dicTextureLoader;
  std::map<std::string, SpritePtr> dicSpriteLoader;
  std::map<std::string, std::vector<SpriteCallback>> dicWait;
};

}  // namespace lumo
