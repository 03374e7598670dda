#pragma once
// The coloring module's blueprint tables, in load order.

#include "corbelin/blueprint/blueprint_tables.h"
#include "tintfold/blueprints/gallery_blueprint.h"
#include "tintfold/blueprints/mirravel_level_data_blueprint.h"

namespace tintfold {

using TintfoldBlueprintTables = corbelin::blueprint::BlueprintTableList<MirravelLevelDataBlueprint, GalleryBlueprint>;

}  // namespace tintfold
