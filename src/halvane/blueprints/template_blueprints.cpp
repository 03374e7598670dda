#include "halvane/blueprints/template_blueprints.h"

#include "corbelin/utilities/container/type_family.h"

namespace halvane {

void RegisterTemplateBlueprints() {
  HalvaneBlueprintTables::ForEach(
      []<class T>() { corbelin::TypeFamily<corbelin::blueprint::IGenericBlueprintReader>::Add<T>(); });
}

// The tables are built and destroyed here only, so their reader code (the
// vtables, record schemas and converters) is compiled once, in this source,
// rather than in every source that binds or looks up a table.
HalvaneCategoryItemBlueprint::HalvaneCategoryItemBlueprint() = default;
HalvaneCategoryItemBlueprint::~HalvaneCategoryItemBlueprint() = default;
HalvaneCurrencyBlueprint::HalvaneCurrencyBlueprint() = default;
HalvaneCurrencyBlueprint::~HalvaneCurrencyBlueprint() = default;
HalvaneDailyRewardBlueprint::HalvaneDailyRewardBlueprint() = default;
HalvaneDailyRewardBlueprint::~HalvaneDailyRewardBlueprint() = default;
HalvaneFTUEBlueprint::HalvaneFTUEBlueprint() = default;
HalvaneFTUEBlueprint::~HalvaneFTUEBlueprint() = default;
HalvaneItemBlueprint::HalvaneItemBlueprint() = default;
HalvaneItemBlueprint::~HalvaneItemBlueprint() = default;
HalvaneLevelBlueprint::HalvaneLevelBlueprint() = default;
HalvaneLevelBlueprint::~HalvaneLevelBlueprint() = default;
HalvaneMiscParamBlueprint::HalvaneMiscParamBlueprint() = default;
HalvaneMiscParamBlueprint::~HalvaneMiscParamBlueprint() = default;
HalvaneNotificationBlueprint::HalvaneNotificationBlueprint() = default;
HalvaneNotificationBlueprint::~HalvaneNotificationBlueprint() = default;
HalvaneNotificationDataBlueprint::HalvaneNotificationDataBlueprint() = default;
HalvaneNotificationDataBlueprint::~HalvaneNotificationDataBlueprint() = default;
HalvaneShopBlueprint::HalvaneShopBlueprint() = default;
HalvaneShopBlueprint::~HalvaneShopBlueprint() = default;

}  // namespace halvane
