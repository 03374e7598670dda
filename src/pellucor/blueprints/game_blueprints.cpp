/*
 * Hands the game's table list to the blueprint family and gives each table class its constructor
 * and destructor. The list in the header decides which tables are registered and in what order;
 * the definitions below only supply code those classes need to link. A new table therefore needs
 * an entry in PellucorBlueprintTables and, if its header declares the pair without bodies, a pair
 * here.
 */
#include "pellucor/blueprints/game_blueprints.h"

#include "corbelin/blueprint/loader/blueprint_table_family.h"

namespace pellucor {

// The order comes from the type list, not from the definitions below:
// CharacterQuestionDataBlueprint is third here but eighth in the list, after
// QuestionDataBlueprint.
void RegisterGameBlueprints() { corbelin::blueprint::BlueprintTableFamily::AddList<PellucorBlueprintTables>(); }

// The tables are built and destroyed here only, so their reader code (the
// vtables, record schemas and converters) is compiled once, in this source,
// rather than in every source that binds or looks up a table.
CatAgeSizeDataBlueprint::CatAgeSizeDataBlueprint() = default;
CatAgeSizeDataBlueprint::~CatAgeSizeDataBlueprint() = default;
CatSkinSuggestionPriorityBlueprint::CatSkinSuggestionPriorityBlueprint() = default;
CatSkinSuggestionPriorityBlueprint::~CatSkinSuggestionPriorityBlueprint() = default;
CharacterQuestionDataBlueprint::CharacterQuestionDataBlueprint() = default;
CharacterQuestionDataBlueprint::~CharacterQuestionDataBlueprint() = default;
DailyRewardCustomViewDataBlueprint::DailyRewardCustomViewDataBlueprint() = default;
DailyRewardCustomViewDataBlueprint::~DailyRewardCustomViewDataBlueprint() = default;
DIYIngredientItemBlueprint::DIYIngredientItemBlueprint() = default;
DIYIngredientItemBlueprint::~DIYIngredientItemBlueprint() = default;
DIYStepDataBlueprint::DIYStepDataBlueprint() = default;
DIYStepDataBlueprint::~DIYStepDataBlueprint() = default;
FeatureUnlockDataBlueprint::FeatureUnlockDataBlueprint() = default;
FeatureUnlockDataBlueprint::~FeatureUnlockDataBlueprint() = default;
FtcLevelDataBlueprint::FtcLevelDataBlueprint() = default;
// As the first virtual function the class declares without a body, this destructor is what makes
// an Itanium-ABI compiler emit the vtable in this source; defaulting it inside the class would
// undo that.
FtcLevelDataBlueprint::~FtcLevelDataBlueprint() = default;
// This table is its own record, so the defaulted constructor also applies the header's member
// initializers: numbers are 0 and lists empty until the sheet is read.
GameplayMiscParamBlueprint::GameplayMiscParamBlueprint() = default;
GameplayMiscParamBlueprint::~GameplayMiscParamBlueprint() = default;
PopupNotifyDataBlueprint::PopupNotifyDataBlueprint() = default;
PopupNotifyDataBlueprint::~PopupNotifyDataBlueprint() = default;
QuestionDataBlueprint::QuestionDataBlueprint() = default;
QuestionDataBlueprint::~QuestionDataBlueprint() = default;
SelectionDataBlueprint::SelectionDataBlueprint() = default;
SelectionDataBlueprint::~SelectionDataBlueprint() = default;
StackableIShopItemDataBlueprint::StackableIShopItemDataBlueprint() = default;
StackableIShopItemDataBlueprint::~StackableIShopItemDataBlueprint() = default;
StackableItemDataBlueprint::StackableItemDataBlueprint() = default;
StackableItemDataBlueprint::~StackableItemDataBlueprint() = default;
UpgradeDecorationCategoryBlueprint::UpgradeDecorationCategoryBlueprint() = default;
UpgradeDecorationCategoryBlueprint::~UpgradeDecorationCategoryBlueprint() = default;
UpgradeDecorationItemLevelBlueprint::UpgradeDecorationItemLevelBlueprint() = default;
UpgradeDecorationItemLevelBlueprint::~UpgradeDecorationItemLevelBlueprint() = default;
YesOrNoQuestionDataBlueprint::YesOrNoQuestionDataBlueprint() = default;
YesOrNoQuestionDataBlueprint::~YesOrNoQuestionDataBlueprint() = default;
ZephlyTemplateRemoteConfigBlueprint::ZephlyTemplateRemoteConfigBlueprint() = default;
ZephlyTemplateRemoteConfigBlueprint::~ZephlyTemplateRemoteConfigBlueprint() = default;

}  // namespace pellucor
