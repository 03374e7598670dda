#include "pellucor/blueprints/game_blueprints.h"

#include "corbelin/blueprint/loader/blueprint_table_family.h"

namespace pellucor {

void RegisterGameBlueprints() { corbelin::blueprint::BlueprintTableFamily::AddList<PellucorBlueprintTables>(); }

}  // namespace pellucor
