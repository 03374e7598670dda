/*
 * A request for a URL falls through layers: the sprite cache, the texture cache, a download
 * already running, and last a new HTTP request. On the way back the texture and sprite enter their
 * caches, so a later request ends at the first layer. The image overload of LoadSpriteFromUrl runs
 * the same path while it hides the component and shows a pooled icon. Download errors are logged
 * and turned into null at the lowest member function, so the layers above test a pointer instead
 * of catching. The maps are shared by all these coroutines without a lock and may change across
 * any co_await.
 */
#include "corbelin/screenflow/utilities/load_image_helper.h"

#include <exception>
#include <utility>

#include "platform/assets/image_decoder.h"
#include "platform/scene/game_object.h"
#include "platform/tweens/tween_shortcuts.h"

namespace corbelin {

namespace {
// Takes its arguments by value so that the coroutine owns them while it is suspended. A failed
// request and a body that does not decode both leave as HttpError, which the caller logs as text.
platform::Task<std::shared_ptr<platform::Texture>> Download(std::string url, platform::HttpTimeouts timeouts) {
  platform::HttpResponse response = co_await platform::HttpGetAsync(url, timeouts);
  if (!response.succeeded) throw platform::HttpError(response.error);
  std::shared_ptr<platform::Texture> texture = platform::DecodeImage(url, response.body);
  if (!texture) throw platform::HttpError("GET " + url + " failed: the answer is not an image");
  co_return texture;
}
}  // namespace

LoadImageHelper::LoadImageHelper(std::shared_ptr<IGameAssets> gameAssets, std::shared_ptr<ILogService> logger,
                                 std::shared_ptr<ObjectPoolManager> objectPoolManager)
    : gameAssets_(std::move(gameAssets)), logger_(std::move(logger)), objectPoolManager_(std::move(objectPoolManager)) {}

platform::Task<std::shared_ptr<const platform::Sprite>> LoadImageHelper::LoadLocalSprite(std::string key) {
  const platform::Sprite* sprite = nullptr;
  try {
    sprite = co_await gameAssets_->LoadAssetAsync<platform::Sprite>(key, true, "");
  } catch (...) {
    // A handler cannot contain co_await, so this one only clears the pointer and the fallback is
    // loaded after the try block. A failed load and a null result then take the same way.
    sprite = nullptr;
  }
  if (sprite) co_return platform::BorrowSprite(sprite);
  const platform::Sprite* fallback = co_await gameAssets_->LoadAssetAsync<platform::Sprite>(kNoneTextureKey, true, "");
  co_return platform::BorrowSprite(fallback);
}

std::shared_ptr<platform::Sprite> LoadImageHelper::CreateSpriteFromTexture(
    const std::shared_ptr<platform::Texture>& texture) {
  if (!texture) return nullptr;
  // The rectangle is the texture's full size, so a 256 by 128 texture gives {0, 0, 256, 128}.
  return std::make_shared<platform::Sprite>(texture->Name(), texture,
                                            platform::SpriteRect{0, 0, texture->Width(), texture->Height()},
                                            glm::vec2(0.0F, 0.0F));
}

platform::Task<> LoadImageHelper::LoadSpriteFromUrl(platform::ObjectRef<platform::Image> imageComponent,
                                                    std::string url,
                                                    std::function<void(platform::Image&)> onLoadingIconLoaded) {
  platform::Image* image = imageComponent.Get();
  if (!image) co_return;
  // A hit returns before the look is touched: no icon is spawned, the callback is not called and
  // nothing fades.
  if (auto cached = spriteCache_.find(url); cached != spriteCache_.end()) {
    image->SetSprite(cached->second);
    co_return;
  }
  // Started before the icon is requested and awaited only further down, so the download does not
  // wait for the icon to spawn.
  platform::Task<std::shared_ptr<const platform::Sprite>> download = DownloadSpriteInternal(url);
  const bool preserveAspect = image->PreserveAspect();
  const float alpha = image->GetColor().a;
  image->SetPreserveAspect(true);
  image->SetAlpha(0.0F);

  platform::ObjectRef<platform::GameObject> icon;
  std::exception_ptr iconFailure;
  try {
    icon = co_await objectPoolManager_->Spawn(iconLoadingAssetPath_, &image->GetTransform());
  } catch (...) {
    // The picture still arrives without its icon.
    iconFailure = std::current_exception();
  }
  if (iconFailure) logger_->Exception(iconFailure);
  if (platform::GameObject* shown = icon.Get()) {
    if (onLoadingIconLoaded) {
      if (auto* iconImage = shown->GetComponentInChildren<platform::Image>(true)) onLoadingIconLoaded(*iconImage);
    }
  }
  // A failed download arrives here as null and not as an exception, so the icon is still recycled.
  std::shared_ptr<const platform::Sprite> sprite = co_await download;
  if (icon) objectPoolManager_->Recycle(icon);
  // The component may have been destroyed during the awaits, which would leave the earlier pointer
  // dangling, so it is fetched again. The icon is handed back before this check, so that happens
  // even when the image is gone.
  image = imageComponent.Get();
  if (!image) co_return;
  image->SetPreserveAspect(preserveAspect);
  // With a saved alpha of 0.8, a failure puts 0.8 back at once over the old sprite, while a
  // success sets the new sprite at alpha 0 and fades it up to 0.8.
  if (!sprite) {
    image->SetAlpha(alpha);
    co_return;
  }
  image->SetSprite(sprite);
  platform::TweenFade(*image, alpha, 0.5);
}

platform::Task<std::shared_ptr<const platform::Sprite>> LoadImageHelper::LoadSpriteFromUrl(std::string url) {
  if (auto cached = spriteCache_.find(url); cached != spriteCache_.end()) co_return cached->second;
  std::shared_ptr<const platform::Sprite> sprite = co_await DownloadSpriteInternal(url);
  co_return sprite;
}

platform::Task<std::shared_ptr<const platform::Sprite>> LoadImageHelper::DownloadSpriteInternal(std::string url) {
  std::shared_ptr<platform::Texture> texture = co_await LoadTextureFromUrl(url);
  if (!texture) co_return nullptr;
  std::shared_ptr<const platform::Sprite> sprite = CreateSpriteFromTexture(texture);
  // Keeps an entry that is already there. After a fresh download LoadTextureFromUrl has normally
  // cached a sprite itself, so the one returned here is a second object over the same texture.
  spriteCache_.try_emplace(url, sprite);
  co_return sprite;
}

platform::Task<std::shared_ptr<platform::Texture>> LoadImageHelper::LoadTextureFromUrl(std::string url) {
  if (auto cached = textureCache_.find(url); cached != textureCache_.end()) co_return cached->second;
  std::shared_ptr<platform::Texture> texture = co_await DownloadTextureFromUrlInternal(url);
  // The cause was logged one level down; this line adds which URL gave nothing. Each joined caller
  // runs through here, so three waiting for one failed download write this message three times.
  if (!texture) {
    logger_->Error("LoadTextureFromUrl " + url + " - Null texture");
    co_return nullptr;
  }
  // Callers that joined one download all get here with the same texture; the first stores it and
  // try_emplace does nothing for the rest.
  textureCache_.try_emplace(url, texture);
  CacheSpriteWhenDownloadTextextComplete(url, texture);
  co_return texture;
}

void LoadImageHelper::CacheSpriteWhenDownloadTextextComplete(const std::string& url,
                                                             const std::shared_ptr<platform::Texture>& texture) {
  if (url.empty() || !texture) return;
  // Looks first because the arguments of emplace are evaluated in any case, which would build a
  // sprite only to drop it.
  if (!spriteCache_.contains(url)) spriteCache_.emplace(url, CreateSpriteFromTexture(texture));
}

platform::Task<std::shared_ptr<platform::Texture>> LoadImageHelper::DownloadTextureFromUrlInternal(
    std::string url) {
  platform::Task<std::shared_ptr<platform::Texture>> operation;
  if (auto running = downloadingOperation_.find(url); running != downloadingOperation_.end()) {
    // The copied task refers to the same running download, so no second request is sent.
    operation = running->second;
  } else {
    operation = Download(url, timeouts_);
    // A task that finished within the call leaves nothing to join, so only a pending one is
    // entered.
    if (!operation.IsDone()) downloadingOperation_.emplace(url, operation);
  }
  std::shared_ptr<platform::Texture> texture;
  // The outcome is held in locals so that the map entry is removed on success and failure alike,
  // before any return.
  std::string requestError;
  std::exception_ptr failure;
  try {
    texture = co_await operation;
  } catch (const platform::HttpError& error) {
    requestError = error.what();
  } catch (...) {
    failure = std::current_exception();
  }
  // Done either way: the next request for the URL starts afresh.
  if (auto entry = downloadingOperation_.find(url);
      entry != downloadingOperation_.end() && entry->second.SharedState() == operation.SharedState()) {
    // The first joined caller to resume erases the entry. A new download for the URL may be
    // registered before the others resume; comparing the shared state keeps them from erasing that
    // newer one.
    downloadingOperation_.erase(entry);
  }
  if (!requestError.empty()) {
    logger_->Error(requestError);
    co_return nullptr;
  }
  if (failure) {
    logger_->Exception(failure);
    co_return nullptr;
  }
  co_return texture;
}

}  // namespace corbelin
