/*
 * Enters the coloring module's types and content in the registries that the rest of the game
 * reads. RegisterTintfoldTypes works on static families and the sorting layers and needs no
 * argument, whereas RegisterTintfoldAssets fills the asset system it is given.
 */
#include "tintfold/installers/tintfold_registration.h"

#include "corbelin/blueprint/loader/blueprint_table_family.h"
#include "corbelin/utilities/user_data/local_data_family.h"
#include "halvane/models/controllers/data_controller_family.h"
#include "platform/rendering/sorting_layer.h"
#include "tintfold/blueprints/coloring_blueprints.h"
#include "tintfold/content/coloring_content.h"
#include "tintfold/content/coloring_sound_assets.h"
#include "tintfold/content/coloring_ui_content.h"
#include "tintfold/gameplay/level/level_part.h"
#include "tintfold/models/mirravel_level_data_controller.h"
#include "tintfold/models/mirravel_level_local_data.h"
#include "tintfold/models/mirravel_user_local_data.h"
#include "tintfold/scenes/mirravel_scene.h"

namespace tintfold {

void RegisterTintfoldTypes() {
  corbelin::LocalDataFamily::Add<MirravelLevelLocalData>();
  corbelin::LocalDataFamily::Add<MirravelUserLocalData>();
  halvane::DataControllerFamily::Add<MirravelLevelDataController>();
  // Takes the whole type list at once, so a new table is added to TintfoldBlueprintTables and not
  // here.
  corbelin::blueprint::BlueprintTableFamily::AddList<TintfoldBlueprintTables>();
  // The name comes from LevelPart's own constant, so the registered layer and the one level parts
  // refer to cannot drift apart.
  platform::SortingLayer::Add(LevelPart::kExtraSortingLayer);
}

void RegisterTintfoldAssets(platform::AssetSystem& assets) {
  content::RegisterColoringContent(assets);
  content::RegisterColoringUiContent(assets);
  content::RegisterColoringSoundAssets(assets);
  RegisterMirravelScene(assets);
}

}  // namespace tintfold
