#pragma once
// The template's blueprint tables, in load order.

#include "corbelin/blueprint/blueprint_tables.h"
#include "halvane/blueprints/halvane_category_item_blueprint.h"
#include "halvane/blueprints/halvane_currency_blueprint.h"
#include "halvane/blueprints/halvane_item_blueprint.h"
#include "halvane/blueprints/halvane_level_blueprint.h"
#include "halvane/blueprints/halvane_misc_param_blueprint.h"
#include "halvane/blueprints/halvane_notification_blueprint.h"
#include "halvane/blueprints/halvane_notification_data_blueprint.h"
#include "halvane/blueprints/halvane_shop_blueprint.h"
#include "halvane/daily_reward/halvane_daily_reward_blueprint.h"
#include "halvane/ftue/halvane_ftue_blueprint.h"
#include "halvane/quest/halvane_quest_blueprint.h"

namespace halvane {

using HalvaneBlueprintTables =
    corbelin::blueprint::BlueprintTableList<HalvaneItemBlueprint, HalvaneShopBlueprint, HalvaneCurrencyBlueprint,
                                            HalvaneCategoryItemBlueprint, HalvaneLevelBlueprint,
                                            HalvaneNotificationBlueprint, HalvaneNotificationDataBlueprint,
                                            HalvaneMiscParamBlueprint, HalvaneDailyRewardBlueprint,
                                            HalvaneFTUEBlueprint, HalvaneQuestBlueprint>;

// Adds every table of HalvaneBlueprintTables to the blueprint table family,
// so the blueprint installer binds it and the loader reads it. Idempotent.
void RegisterTemplateBlueprints();

}  // namespace halvane
