/*
 * Hands the six player-data record classes to LocalDataFamily, one Add call for each, with the
 * type as the only argument. The calls stand in load order, so moving one changes that order, and
 * a further record class needs its own include and Add line.
 */
#include "pellucor/models/user_data/game_local_data.h"

#include "corbelin/utilities/user_data/local_data_family.h"
#include "pellucor/models/user_data/cat_food_local_data.h"
#include "pellucor/models/user_data/cat_local_data.h"
#include "pellucor/models/user_data/feature_unlock_local_data.h"
#include "pellucor/models/user_data/localization_local_data.h"
#include "pellucor/models/user_data/piggy_bank_local_data.h"
#include "pellucor/models/user_data/stackable_item_local_data.h"

namespace pellucor {

void RegisterGameLocalData() {
  corbelin::LocalDataFamily::Add<CatLocalData>();
  corbelin::LocalDataFamily::Add<CatFoodLocalData>();
  corbelin::LocalDataFamily::Add<FeatureUnlockLocalData>();
  corbelin::LocalDataFamily::Add<PiggyBankLocalData>();
  corbelin::LocalDataFamily::Add<StackableItemLocalData>();
  corbelin::LocalDataFamily::Add<LocalizationLocalData>();
}

}  // namespace pellucor
