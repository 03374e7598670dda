/*
 * Runs the game's part of the loading flow: a background preload of views, then the locale and two
 * texture preloads before the base class goes on. Each texture preload is split in two: a const
 * lookup that turns player data and tables into an optional key, and PreloadTexture, which treats
 * a missing key as finished work. Lookups warn and return no key for data they can name as
 * missing; other failures travel as exceptions in the tasks. Messages go to the injected log, or
 * to the console when there is none.
 */
#include "pellucor/scenes/loading/loading_scene_presenter.h"

#include <exception>
#include <optional>
#include <utility>

#include <fmt/format.h>

#include "corbelin/blueprint/blueprint_errors.h"
#include "platform/assets/texture.h"
#include "platform/core/exception_text.h"
#include "platform/core/log_console.h"
#include "platform/scene/game_object.h"

namespace pellucor {

namespace {

void WriteError(const std::shared_ptr<corbelin::ILogService>& log, const std::string& line) {
  if (log) {
    log->Error(line);
  } else {
    platform::LogConsole::Instance().Error(line);
  }
}

// Awaits `task` and logs its failure. Holds only the log, so it may outlive
// the presenter (the views' preload is not awaited by the flow).
platform::Task<> LogPreloadFailure(std::shared_ptr<corbelin::ILogService> log, std::string what, platform::Task<> task) {
  // The parameters are taken by value, so they live in the coroutine's own frame and stay valid
  // after the caller has returned.
  try {
    co_await task;
  } catch (...) {
    WriteError(log, "[Loading] " + what + " failed: " + platform::DescribeException(std::current_exception()));
  }
}

}  // namespace

LoadingScenePresenter::LoadingScenePresenter(
    std::shared_ptr<platform::SignalBus> signalBus, std::shared_ptr<halvane::ILoadingScreenAds> ads,
    std::shared_ptr<corbelin::blueprint::BlueprintReaderManager> blueprints,
    std::shared_ptr<halvane::UserDataManager> userData, std::shared_ptr<corbelin::IGameAssets> gameAssets,
    std::shared_ptr<corbelin::ObjectPoolManager> objectPools, std::shared_ptr<corbelin::IScreenManager> screenManager,
    std::shared_ptr<FtcLevelDataBlueprint> ftcLevelDataBlueprint,
    std::shared_ptr<halvane::HalvaneLevelDataController> levelDataController,
    std::shared_ptr<halvane::HalvaneInventoryDataController> inventoryDataController,
    std::shared_ptr<LocalizationSystem> localizationSystem)
    : HalvaneLoadingScreenPresenter(std::move(signalBus), std::move(ads), std::move(blueprints), std::move(userData),
                                    std::move(gameAssets), std::move(objectPools), std::move(screenManager)),
      ftcLevelDataBlueprint_(std::move(ftcLevelDataBlueprint)),
      levelDataController_(std::move(levelDataController)),
      inventoryDataController_(std::move(inventoryDataController)),
      localizationSystem_(std::move(localizationSystem)) {}

platform::Task<> LoadingScenePresenter::Preload() {
  // The wrapper catches the failure itself because nobody awaits a forgotten task.
  LogPreloadFailure(Logger(), "preload of the first screens", PreloadAssets<platform::GameObject>(preloadUI_)).Forget();
  return platform::Task<>::Completed();
}

platform::Task<> LoadingScenePresenter::OnBlueprintAndUserDataLoaded() {
  // InitLocalization is a plain call, not a task, so it needs its own catch; without it an
  // exception would skip both preloads and the base hook.
  try {
    localizationSystem_->InitLocalization();
  } catch (...) {
    WriteError(Logger(), "[Loading] InitLocalization failed: " +
                             platform::DescribeException(std::current_exception()));
  }
  // Awaited one after the other, and before the base hook, so both preloads have ended, well or
  // badly, by the time the base class continues.
  co_await Guarded("PreloadCatSkin", PreloadCatSkin());
  co_await Guarded("PreloadFoodTexture", PreloadFoodTexture());
  co_await HalvaneLoadingScreenPresenter::OnBlueprintAndUserDataLoaded();
}

// The key is looked up inside the coroutine body, so an exception from the lookup ends in the
// returned task, where Guarded receives it, instead of escaping while Guarded's argument is being
// built.
platform::Task<> LoadingScenePresenter::PreloadCatSkin() { co_await PreloadTexture(CatSkinTextureKey()); }

std::optional<std::string> LoadingScenePresenter::CatSkinTextureKey() const {
  const std::optional<std::string> selected =
      inventoryDataController_->GetCurrentItemSelected(std::string(ShopCategoryId::CatSkin));
  // Having no selection is a normal state, so it gives no key and no warning.
  if (!selected || selected->empty()) return std::nullopt;

  const halvane::HalvaneItemRecord* row = nullptr;
  // This text is reported when GetItemData returns an item whose record is null; a caught error
  // replaces it with its own message.
  std::string why("it is not in the item table");
  halvane::HalvaneInventoryDataController::ItemPtr item;
  if (inventoryDataController_->TryGetItemData(*selected, item) && item->ItemBlueprintRecord != nullptr) {
    row = item->ItemBlueprintRecord;
  } else {
    // The item is made (locked) when the player has none yet; an id without
    // its rows (a content update removed the skin) throws here.
    try {
      // Only invalid blueprint data is turned into a warning here. Any other exception leaves the
      // lookup and fails the skin's preload task.
      row = inventoryDataController_->GetItemData(*selected)->ItemBlueprintRecord;
    } catch (const corbelin::blueprint::BlueprintInvalidDataError& error) {
      why = error.what();
    }
  }
  if (row == nullptr) {
    Warn(fmt::format("[Loading] The selected cat skin {} cannot be preloaded: {}", *selected, why));
    return std::nullopt;
  }
  if (row->ImageAddress.empty()) {
    Warn(fmt::format("[Loading] The selected cat skin {} names no image", *selected));
    return std::nullopt;
  }
  return row->ImageAddress;
}

// The result is even and at least 2: levels 0 and 1 give 2, level 5 gives 4 and level 6 gives 6.
int LoadingScenePresenter::FoodLevelKey(int level) {
  if (level < 2) return 2;
  return level % 2 == 0 ? level : level - 1;
}

platform::Task<> LoadingScenePresenter::PreloadFoodTexture() { co_await PreloadTexture(FoodTextureKey()); }

platform::Task<> LoadingScenePresenter::PreloadTexture(const std::optional<std::string>& key) {
  if (!key) return platform::Task<>::Completed();
  return PreloadAssets<platform::Texture>(std::vector<std::string>{*key});
}

std::optional<std::string> LoadingScenePresenter::FoodTextureKey() const {
  const int level = levelDataController_->CurrentLevel();
  // Checked before the row lookup, because an empty table has no last row to fall back on.
  if (ftcLevelDataBlueprint_->Count() == 0) {
    Warn(fmt::format("[Loading] FtcLevelData has no rows; no food texture is preloaded for level {}", level));
    return std::nullopt;
  }
  // The row may belong to another level than the current one, so the warning below names the row's
  // Id: with a last row of 10, level 15 asks for 14 and gets row 10.
  const FtcLevelDataRecord& row = ftcLevelDataBlueprint_->GetDataByIdOrLast(FoodLevelKey(level));
  if (row.FoodTex.empty()) {
    Warn(fmt::format("[Loading] FtcLevelData row {} names no food texture", row.Id));
    return std::nullopt;
  }
  return row.FoodTex;
}

// Unlike the loading hook, this lets an exception from InitLocalization reach the caller.
void LoadingScenePresenter::InitLocalizationData() { localizationSystem_->InitLocalization(); }

void LoadingScenePresenter::Warn(const std::string& text) const {
  if (const auto& log = Logger()) {
    log->Warning(text);
  } else {
    platform::LogConsole::Instance().Warning(text);
  }
}

}  // namespace pellucor
