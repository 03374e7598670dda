#pragma once
// Which home-hub features are available. A feature is available once the
// player data holds it as unlocked, or from its table row's level on; the
// first check that finds it available records the unlock (stored with the
// next save) and, when that happens on the exact unlock level of a row that
// announces itself, opens the new-mode popup in place of the open screens.
// A feature found available on a later level unlocks silently, and a
// recorded unlock stays whatever the table says later. Main scene.

#include <memory>

#include "halvane/models/controllers/halvane_level_data_controller.h"
#include "pellucor/blueprints/feature_unlock_data_blueprint.h"
#include "pellucor/main/ui/popups/new_mode_unlock_popup_model.h"
#include "pellucor/models/user_data/feature_unlock_local_data.h"
#include "platform/di/inject.h"

namespace pellucor {

class ScreenProvider;

class FeatureUnlockSystem {
 public:
  using Inject = platform::Inject<FeatureUnlockDataBlueprint, ScreenProvider, halvane::HalvaneLevelDataController,
                                  FeatureUnlockLocalData>;

  FeatureUnlockSystem(std::shared_ptr<FeatureUnlockDataBlueprint> featureUnlockDataBlueprint,
                      std::shared_ptr<ScreenProvider> screenProvider,
                      std::shared_ptr<halvane::HalvaneLevelDataController> levelDataController,
                      std::shared_ptr<FeatureUnlockLocalData> featureUnlockLocalData);

  // Whether the feature is available; records and announces a new unlock.
  // A feature without a row fails with the table's missing-key error.
  bool IsUnlockFeature(FeatureType featureType, std::shared_ptr<NewModeUnlockPopupModel> model);
  // The feature's row; the table's missing-key error without one.
  const FeatureUnlockDataRecord& GetFeatureUnlockRecord(FeatureType featureType) const;

 private:
  std::shared_ptr<FeatureUnlockDataBlueprint> featureUnlockDataBlueprint_;
  std::shared_ptr<ScreenProvider> screenProvider_;
  std::shared_ptr<halvane::HalvaneLevelDataController> levelDataController_;
  std::shared_ptr<FeatureUnlockLocalData> featureUnlockLocalData_;
};

}  // namespace pellucor
