#pragma once
// The game's blueprint tables, in load order.

#include "corbelin/blueprint/blueprint_tables.h"
#include "pellucor/blueprints/cat_age_size_data_blueprint.h"
#include "pellucor/blueprints/cat_skin_suggestion_priority_blueprint.h"
#include "pellucor/blueprints/character_question_data_blueprint.h"
#include "pellucor/blueprints/daily_reward_custom_view_data_blueprint.h"
#include "pellucor/blueprints/diy/diy_ingredient_item_blueprint.h"
#include "pellucor/blueprints/diy/diy_step_data_blueprint.h"
#include "pellucor/blueprints/feature_unlock_data_blueprint.h"
#include "pellucor/blueprints/ftc_level_data_blueprint.h"
#include "pellucor/blueprints/gameplay_misc_param_blueprint.h"
#include "pellucor/blueprints/popup_notify_data_blueprint.h"
#include "pellucor/blueprints/question_data_blueprint.h"
#include "pellucor/blueprints/selection_data_blueprint.h"
#include "pellucor/blueprints/stackable_ishop_item_data_blueprint.h"
#include "pellucor/blueprints/stackable_item_data_blueprint.h"
#include "pellucor/blueprints/upgrade_decoration_category_blueprint.h"
#include "pellucor/blueprints/upgrade_decoration_item_level_blueprint.h"
#include "pellucor/blueprints/yes_or_no_question_data_blueprint.h"
#include "pellucor/blueprints/zephly_template_remote_config_blueprint.h"

namespace pellucor {

using PellucorBlueprintTables = corbelin::blueprint::BlueprintTableList<
    CatAgeSizeDataBlueprint, CatSkinSuggestionPriorityBlueprint, DailyRewardCustomViewDataBlueprint,
    FeatureUnlockDataBlueprint, FtcLevelDataBlueprint, PopupNotifyDataBlueprint, QuestionDataBlueprint,
    CharacterQuestionDataBlueprint, YesOrNoQuestionDataBlueprint, SelectionDataBlueprint,
    StackableIShopItemDataBlueprint, StackableItemDataBlueprint, UpgradeDecorationCategoryBlueprint,
    UpgradeDecorationItemLevelBlueprint, DIYIngredientItemBlueprint, DIYStepDataBlueprint, GameplayMiscParamBlueprint,
    ZephlyTemplateRemoteConfigBlueprint>;

// Adds every table of PellucorBlueprintTables to the blueprint table family,
// so the blueprint installer binds it and the loader reads it. Idempotent.
// The colour cells of "DailyRewardCustomViewData" need a ColorConverter
// registered for platform::Color before the tables are read.
void RegisterGameBlueprints();

}  // namespace pellucor
