/*
 * Decides availability from the recorded unlocks first, then from the feature's table row and the
 * current level. The check is also a write: its first success for a feature records the unlock and
 * may open the popup, so calling it just to look has effects.
 */
#include "pellucor/main/systems/feature_unlock/feature_unlock_system.h"

#include <utility>

#include "pellucor/main/ui/popups/new_mode_unlock_popup_presenter.h"
#include "pellucor/provider/screen_provider.h"

namespace pellucor {

FeatureUnlockSystem::FeatureUnlockSystem(std::shared_ptr<FeatureUnlockDataBlueprint> featureUnlockDataBlueprint,
                                         std::shared_ptr<ScreenProvider> screenProvider,
                                         std::shared_ptr<halvane::HalvaneLevelDataController> levelDataController,
                                         std::shared_ptr<FeatureUnlockLocalData> featureUnlockLocalData)
    : featureUnlockDataBlueprint_(std::move(featureUnlockDataBlueprint)),
      screenProvider_(std::move(screenProvider)),
      levelDataController_(std::move(levelDataController)),
      featureUnlockLocalData_(std::move(featureUnlockLocalData)) {}

bool FeatureUnlockSystem::IsUnlockFeature(FeatureType featureType, std::shared_ptr<NewModeUnlockPopupModel> model) {
  // Comes before the table lookup, so a recorded feature needs no row.
  if (featureUnlockLocalData_->CheckUnlockFeature(featureType)) return true;
  const FeatureUnlockDataRecord& record = featureUnlockDataBlueprint_->GetDataById(featureType);
  const int currentLevel = levelDataController_->CurrentLevel();
  if (currentLevel < record.LevelUnlock) return false;
  // Recorded before the popup is asked for, so the next check returns at the top and does not
  // announce again.
  featureUnlockLocalData_->UnlockNewFeature(featureType);
  // With LevelUnlock 5 and ShowPopup set, level 4 returned false above, a first check at level 5
  // opens the popup, and a first check at level 7 only records.
  if (record.LevelUnlock == currentLevel && record.ShowPopup) {
    screenProvider_->ShowScreen<NewModeUnlockPopupPresenter, NewModeUnlockPopupModel>(std::move(model)).Forget();
  }
  return true;
}

const FeatureUnlockDataRecord& FeatureUnlockSystem::GetFeatureUnlockRecord(FeatureType featureType) const {
  return (*featureUnlockDataBlueprint_)[featureType];
}

}  // namespace pellucor
