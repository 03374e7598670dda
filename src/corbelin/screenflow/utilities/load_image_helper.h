#pragma once
// LoadImageHelper: turns an image reference into a sprite for the UI. A local
// sprite comes from the asset library by key (with the fallback sprite
// "None_Texture"); a remote image is downloaded by URL over HTTP(S), kept in
// memory for the rest of the run (the first sprite made for a URL stays) and
// shown in an image component with a pooled loading icon while it downloads.
//
// Requests for a URL that is downloading join that download: every image
// that asked gets the sprite. A failed download is logged and forgotten, so
// a later request tries again; an image whose download failed gets its
// look back (no icon, its alpha restored). Nothing is written to disk.
// One instance for the app (bound by the foundation installer); main thread.

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>

#include "corbelin/asset_library/i_game_assets.h"
#include "corbelin/object_pool/object_pool_manager.h"
#include "corbelin/utilities/log/i_log_service.h"
#include "platform/assets/sprite.h"
#include "platform/assets/texture.h"
#include "platform/di/inject.h"
#include "platform/net/http_client.h"
#include "platform/scene/object.h"
#include "platform/tasks/task.h"
#include "platform/ui/image.h"

namespace corbelin {

class LoadImageHelper {
 public:
  using Inject = platform::Inject<IGameAssets, ILogService, ObjectPoolManager>;

  static constexpr const char* kNoneTextureKey = "None_Texture";

  LoadImageHelper(std::shared_ptr<IGameAssets> gameAssets, std::shared_ptr<ILogService> logger,
                  std::shared_ptr<ObjectPoolManager> objectPoolManager);

  // The sprite of an asset key (released with the scene); the "None_Texture"
  // sprite when the key has none or its load fails (a failure of that second
  // load reaches the caller).
  platform::Task<std::shared_ptr<const platform::Sprite>> LoadLocalSprite(std::string key);

  // Shows the image of `url` in `imageComponent`: from the cache at once, else
  // hidden (alpha 0, aspect kept) under a loading icon until the download
  // ends, then faded back to its alpha over 0.5 s. `onLoadingIconLoaded`
  // (may be empty) receives the icon's image once it is shown.
  platform::Task<> LoadSpriteFromUrl(platform::ObjectRef<platform::Image> imageComponent, std::string url,
                                     std::function<void(platform::Image&)> onLoadingIconLoaded = {});
  // The sprite of `url`, cached or downloaded; null when the download fails.
  platform::Task<std::shared_ptr<const platform::Sprite>> LoadSpriteFromUrl(std::string url);
  // The texture of `url`, cached or downloaded; null when the download fails.
  platform::Task<std::shared_ptr<platform::Texture>> LoadTextureFromUrl(std::string url);

  // A sprite over the whole texture, its pivot at the lower left corner.
  static std::shared_ptr<platform::Sprite> CreateSpriteFromTexture(const std::shared_ptr<platform::Texture>& texture);

  // [SECTION] The steps
  platform::Task<std::shared_ptr<const platform::Sprite>> DownloadSpriteInternal(std::string url);
  platform::Task<std::shared_ptr<platform::Texture>> DownloadTextureFromUrlInternal(std::string url);
  void CacheSpriteWhenDownloadTextextComplete(const std::string& url, const std::shared_ptr<platform::Texture>& texture);

  // The asset key of the pooled loading icon ("LoadingIcon").
  const std::string& IconLoadingAssetPath() const { return iconLoadingAssetPath_; }
  void SetTimeouts(const platform::HttpTimeouts& timeouts) { timeouts_ = timeouts; }
  bool IsDownloading(const std::string& url) const { return downloadingOperation_.contains(url); }
  bool HasCachedSprite(const std::string& url) const { return spriteCache_.contains(url); }

 private:
  std::unordered_map<std::string, std::shared_ptr<const platform::Sprite>> spriteCache_;
  std::unordered_map<std::string, std::shared_ptr<platform::Texture>> textureCache_;
  // Downloads started and not finished; one per URL, joined by later requests.
  std::unordered_map<std::string, platform::Task<std::shared_ptr<platform::Texture>>> downloadingOperation_;
  std::string iconLoadingAssetPath_ = "LoadingIcon";
  std::shared_ptr<IGameAssets> gameAssets_;
  std::shared_ptr<ILogService> logger_;
  std::shared_ptr<ObjectPoolManager> objectPoolManager_;
  platform::HttpTimeouts timeouts_;
};

}  // namespace corbelin
