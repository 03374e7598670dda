#include "pellucor/blueprints/game_blueprints.h"

#include "corbelin/utilities/container/type_family.h"

namespace pellucor {

void RegisterGameBlueprints() {
  PellucorBlueprintTables::ForEach(
      []<class T>() { corbelin::TypeFamily<corbelin::blueprint::IGenericBlueprintReader>::Add<T>(); });
}

}  // namespace pellucor
