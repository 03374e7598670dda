#pragma once
// The game's player-data record classes, in load order.

namespace pellucor {

// Adds CatLocalData, CatFoodLocalData, FeatureUnlockLocalData,
// PiggyBankLocalData, StackableItemLocalData and LocalizationLocalData to
// the player-data family. Idempotent.
void RegisterGameLocalData();

}  // namespace pellucor
