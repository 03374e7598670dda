/*
 * Loads sprites and textures on demand and keeps them by key, with one template serving both maps.
 * A request goes through the cache, then the shared table of pending loads, and starts a load of
 * its own when neither has the key. After each wait the code checks the alive flag before it uses
 * a member again.
 */
#include "pellucor/main/systems/run_time_data/run_time_data.h"

#include <exception>
#include <utility>

#include "platform/tasks/frame_awaiters.h"

namespace pellucor {

namespace {

void ThrowIfGone(const std::shared_ptr<bool>& alive) {
  if (!*alive) throw platform::OperationCanceledError("The main scene's runtime data has ended");
}

}  // namespace

RunTimeData::RunTimeData(std::shared_ptr<corbelin::IGameAssets> gameAssets) : gameAssets_(std::move(gameAssets)) {}

RunTimeData::~RunTimeData() { *alive_ = false; }

platform::Task<RunTimeData::SpritePtr> RunTimeData::GetOrAddSprite(std::string addressableId) {
  return GetOrAdd<platform::Sprite>(sprites_, std::move(addressableId));
}

platform::Task<RunTimeData::TexturePtr> RunTimeData::GetOrAddTexture(std::string addressableId) {
  return GetOrAdd<platform::Texture>(textures_, std::move(addressableId));
}

template <class T>
platform::Task<std::shared_ptr<const T>> RunTimeData::GetOrAdd(std::map<std::string, std::shared_ptr<const T>>& cache,
                                                               std::string addressableId) {
  const std::shared_ptr<bool> alive = alive_;
  for (;;) {
    if (const auto found = cache.find(addressableId); found != cache.end()) co_return found->second;
    const auto pending = idToTask_.find(addressableId);
    if (pending == idToTask_.end()) break;
    // Taken before the wait, because the loader erases the entry behind `pending` when it ends.
    const platform::Task<bool> loading = pending->second.GetTask();
    co_await loading;
    // The loader completes the flag before it fills the cache; the extra frame lets it finish, so
    // the next look finds the image. After a sprite load, a waiting texture request still finds
    // nothing in its own map and loads the key itself.
    co_await platform::NextFrame();
    ThrowIfGone(alive);
  }

  platform::CompletionSource<bool> flag;
  idToTask_.emplace(addressableId, flag);
  std::shared_ptr<const T> asset;
  std::exception_ptr failure;
  try {
    const platform::AsyncOperationHandle<T> load = gameAssets_->LoadAssetAsync<T>(addressableId, true, "");
    T* loaded = co_await load;
    if (!loaded) throw platform::AssetLoadError("The asset '" + addressableId + "' is not of the asked kind");
    // Shares the load's ownership, so the image stays valid while it is shown.
    asset = std::shared_ptr<const T>(load.Operation(), loaded);
  } catch (...) {
    failure = std::current_exception();
  }
  // Comes before the erase because idToTask_ and `cache` both belong to the object that may be
  // gone.
  ThrowIfGone(alive);
  idToTask_.erase(addressableId);
  if (failure) {
    flag.TrySetResult(false);
    std::rethrow_exception(failure);
  }
  flag.TrySetResult(true);
  cache.emplace(addressableId, asset);
  co_return asset;
}

}  // namespace pellucor
