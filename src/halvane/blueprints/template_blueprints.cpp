#include "halvane/blueprints/template_blueprints.h"

#include "corbelin/utilities/container/type_family.h"

namespace halvane {

void RegisterTemplateBlueprints() {
  HalvaneBlueprintTables::ForEach(
      []<class T>() { corbelin::TypeFamily<corbelin::blueprint::IGenericBlueprintReader>::Add<T>(); });
}

}  // namespace halvane
