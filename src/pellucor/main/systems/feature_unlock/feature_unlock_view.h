#pragma once
// A home-screen button of one feature: shown only while the feature is
// available, its tap runs the action of the last binding. Its new-mode
// popup model is made on the first binding and kept.

#include <functional>
#include <memory>

#include "pellucor/main/systems/feature_unlock/feature_type.h"
#include "pellucor/main/ui/popups/new_mode_unlock_popup_model.h"
#include "platform/reactive/subscription.h"
#include "platform/scene/game_object.h"
#include "platform/ui/button.h"

namespace pellucor {

class FeatureUnlockSystem;

class FeatureUnlockView : public platform::Cloneable<FeatureUnlockView, platform::Behaviour> {
 public:
  FeatureUnlockView() = default;
  FeatureUnlockView(const FeatureUnlockView& other);

  // Set in the editor.
  FeatureType featureType = FeatureType::Decoration;
  platform::ObjectRef<platform::Button> button;

  // Keeps the system and wires the tap.
  void OnViewReady(std::shared_ptr<FeatureUnlockSystem> featureUnlockSystem);
  // Shows the button exactly when the feature is available (which may
  // announce it); a tap then runs `play`. A feature without a table row
  // fails with the table's error and leaves the button as it was.
  void BindData(std::function<void()> play, std::function<void()> next);

  const std::shared_ptr<NewModeUnlockPopupModel>& Model() const { return model_; }

 protected:
  void Awake() override;

 private:
  platform::ObjectRef<platform::GameObject> copiedFrom_;
  std::shared_ptr<FeatureUnlockSystem> featureUnlockSystem_;
  std::shared_ptr<NewModeUnlockPopupModel> model_;
  std::function<void()> buttonClick_;
  platform::Subscription clicked_;
};

}  // namespace pellucor
