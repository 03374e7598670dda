#pragma once
// What the main scene knows of the cat during one visit, none of it stored:
// the fed cat's gameplay stats, the family chosen during the adoption, and
// caches of sprites and textures by asset key.
//
// Each key is loaded at most once per visit: a loaded image is answered from
// its map; a request that comes while a load of the key is under way (of
// either kind: the pending table is shared) waits for that load, then one
// frame, and asks again. A failed load fails the request that started it
// and is forgotten, so a later request loads the key afresh instead of
// waiting for it. Loads are released with the scene by the asset library.
//
// Frame loop only. Bound in the main scene's container.

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "corbelin/asset_library/i_game_assets.h"
#include "pellucor/main/systems/run_time_data/gameplay_cat_stat.h"
#include "pellucor/models/user_data/cat_local_data.h"
#include "platform/assets/sprite.h"
#include "platform/assets/texture.h"
#include "platform/di/inject.h"
#include "platform/tasks/completion_source.h"
#include "platform/tasks/task.h"

namespace pellucor {

class RunTimeData {
 public:
  using Inject = platform::Inject<corbelin::IGameAssets>;
  using SpritePtr = std::shared_ptr<const platform::Sprite>;
  using TexturePtr = std::shared_ptr<const platform::Texture>;

  explicit RunTimeData(std::shared_ptr<corbelin::IGameAssets> gameAssets);
  ~RunTimeData();
  RunTimeData(const RunTimeData&) = delete;
  RunTimeData& operator=(const RunTimeData&) = delete;

  GameplayCatStat& CatStat() { return catStat_; }
  const GameplayCatStat& CatStat() const { return catStat_; }

  // The family the player chose during the adoption; none until then.
  std::optional<pellucor::FamilyData> FamilyData;
  void SetFamilyData(pellucor::FamilyData familyData) { FamilyData = std::move(familyData); }

  // The sprite (texture) of `addressableId`; the task fails with the asset
  // library's error when the key does not load.
  platform::Task<SpritePtr> GetOrAddSprite(std::string addressableId);
  platform::Task<TexturePtr> GetOrAddTexture(std::string addressableId);

  const std::map<std::string, SpritePtr>& Sprites() const { return sprites_; }
  const std::map<std::string, TexturePtr>& Textures() const { return textures_; }
  // True while a load of `addressableId` is under way.
  bool IsLoading(const std::string& addressableId) const { return idToTask_.contains(addressableId); }

 private:
  template <class T>
  platform::Task<std::shared_ptr<const T>> GetOrAdd(std::map<std::string, std::shared_ptr<const T>>& cache,
                                                    std::string addressableId);

  std::shared_ptr<corbelin::IGameAssets> gameAssets_;
  GameplayCatStat catStat_;
  std::map<std::string, SpritePtr> sprites_;
  std::map<std::string, TexturePtr> textures_;
  // One pending load per key, for sprites and textures together; completed
  // with true when it succeeded, false when it failed.
  std::map<std::string, platform::CompletionSource<bool>> idToTask_;
  // Loads that finish after the scene has ended stop touching this object.
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace pellucor
