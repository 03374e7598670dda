#pragma once
// The game's loading screen: the template's flow with the game's hooks.
//
// While the tables and the player data load, the first screens' views are
// preloaded as scene objects, and the flow does not wait for them. Once both
// are in: the locale is chosen, then the selected cat skin's image and the
// food texture of the feed-the-cat level the player meets next are
// preloaded as textures for "1.MainScene" (released when it is left). Then
// the template loads "1.MainScene".
//
// No preload can hold the app here: a skin id without a row in the item
// table is a warning and no skin loads; an empty level table is a warning;
// an asset that does not load fails only its own preload (logged).

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "halvane/models/controllers/halvane_inventory_data_controller.h"
#include "halvane/models/controllers/halvane_level_data_controller.h"
#include "halvane/scenes/loading/halvane_loading_screen_presenter.h"
#include "pellucor/blueprints/ftc_level_data_blueprint.h"
#include "pellucor/extensions/static_value/static_value.h"
#include "pellucor/scenes/localization/localization_system.h"

namespace pellucor {

class LoadingScenePresenter : public halvane::HalvaneLoadingScreenPresenter {
 public:
  static constexpr corbelin::ScreenInfo<LoadingScenePresenter> kScreenInfo{"LoadingScreenView"};
  // The view keys preloaded while loading, in order.
  static constexpr std::array<std::string_view, 3> kPreloadUI{"HomeScreenView", "FtcInventoryScreenView",
                                                              "FtcShopScreenView"};

  using Inject = platform::Inject<platform::SignalBus, halvane::ILoadingScreenAds,
                                  corbelin::blueprint::BlueprintReaderManager, halvane::UserDataManager,
                                  corbelin::IGameAssets, corbelin::ObjectPoolManager, corbelin::IScreenManager,
                                  FtcLevelDataBlueprint,
                                  halvane::HalvaneLevelDataController, halvane::HalvaneInventoryDataController,
                                  LocalizationSystem>;
  LoadingScenePresenter(std::shared_ptr<platform::SignalBus> signalBus,
                        std::shared_ptr<halvane::ILoadingScreenAds> ads,
                        std::shared_ptr<corbelin::blueprint::BlueprintReaderManager> blueprints,
                        std::shared_ptr<halvane::UserDataManager> userData,
                        std::shared_ptr<corbelin::IGameAssets> gameAssets,
                        std::shared_ptr<corbelin::ObjectPoolManager> objectPools,
                        std::shared_ptr<corbelin::IScreenManager> screenManager,
                        std::shared_ptr<FtcLevelDataBlueprint> ftcLevelDataBlueprint,
                        std::shared_ptr<halvane::HalvaneLevelDataController> levelDataController,
                        std::shared_ptr<halvane::HalvaneInventoryDataController> inventoryDataController,
                        std::shared_ptr<LocalizationSystem> localizationSystem);

  const std::vector<std::string>& PreloadUI() const { return preloadUI_; }

  std::string NextSceneName() const override { return std::string(SceneName::MainScene); }

  // The first screens' views, started and not awaited: completes at once,
  // so the flow, which waits for Preload, does not wait for the views. A
  // view that does not load is logged.
  platform::Task<> Preload() override;
  // The locale, then the skin, then the food texture, then the template's
  // hook; a preload that fails is logged and the next one still runs.
  platform::Task<> OnBlueprintAndUserDataLoaded() override;

  // The image of the selected "Cat Skin" item; nothing when none is
  // selected, or (with a warning) when its item row is gone or names no
  // image.
  virtual platform::Task<> PreloadCatSkin();
  // The food texture of the feed-the-cat level met next: the current level
  // when even, the one before when odd (level 1: level 2); past the table's
  // last level, its last row. An empty table is a warning.
  virtual platform::Task<> PreloadFoodTexture();
  // Chooses the locale. The flow calls InitLocalization itself.
  void InitLocalizationData();

  // The "FtcLevelData" key whose food texture PreloadFoodTexture loads at
  // `level`, before the table's own bound.
  static int FoodLevelKey(int level);

 private:
  // The texture keys to preload, or none (a warning says why, when it is a
  // fault). A lookup the tables cannot answer throws.
  std::optional<std::string> CatSkinTextureKey() const;
  std::optional<std::string> FoodTextureKey() const;
  // Preloads `key` as a texture for the next scene; nothing without a key.
  platform::Task<> PreloadTexture(const std::optional<std::string>& key);
  void Warn(const std::string& text) const;

  std::shared_ptr<FtcLevelDataBlueprint> ftcLevelDataBlueprint_;
  std::shared_ptr<halvane::HalvaneLevelDataController> levelDataController_;
  std::shared_ptr<halvane::HalvaneInventoryDataController> inventoryDataController_;
  std::shared_ptr<LocalizationSystem> localizationSystem_;
  std::vector<std::string> preloadUI_{kPreloadUI.begin(), kPreloadUI.end()};
};

}  // namespace pellucor
