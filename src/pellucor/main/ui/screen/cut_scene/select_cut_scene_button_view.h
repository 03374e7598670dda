#pragma once
// One branch slot of the choice screen: one button look per option (only
// the branch's is shown), the ad badge when the branch needs a rewarded
// ad, and the branch's localized text.

#include <memory>
#include <string>
#include <vector>

#include "halvane/services/ads/halvane_ad_service_wrapper.h"
#include "halvane/ui/halvane_ads_button.h"
#include "pellucor/main/gameplay/cut_scene/cut_scene_config.h"
#include "pellucor/main/ui/items/ui_callback.h"
#include "pellucor/scenes/localization/localization_system.h"
#include "platform/reactive/subscription.h"
#include "platform/scene/component.h"
#include "platform/scene/game_object.h"
#include "platform/tasks/task.h"
#include "platform/ui/text.h"

namespace pellucor {

class SelectCutSceneButtonView : public platform::Cloneable<SelectCutSceneButtonView> {
 public:
  SelectCutSceneButtonView() = default;
  SelectCutSceneButtonView(const SelectCutSceneButtonView& other)
      : Cloneable(other),
        adsIcon(other.adsIcon),
        goodButton(other.goodButton),
        badButton(other.badButton),
        hybridButton(other.hybridButton),
        title(other.title) {}

  platform::ObjectRef<platform::GameObject> adsIcon;
  platform::ObjectRef<halvane::HalvaneAdsButton> goodButton;
  platform::ObjectRef<halvane::HalvaneAdsButton> badButton;
  platform::ObjectRef<halvane::HalvaneAdsButton> hybridButton;
  platform::ObjectRef<platform::Text> title;

  void OnViewReady(std::shared_ptr<halvane::HalvaneAdServiceWrapper> adServiceWrapper);
  // Shows the branch's look, badge and text; throws std::out_of_range for
  // an option outside the three before anything is bound.
  platform::Task<> BindData(CutSceneConfig config, std::string placement,
                            std::shared_ptr<LocalizationSystem> localizationSystem);
  void AddListener(UICallback callback);
  void RemoveListener(const UICallback& callback);
  void RemoveAllListener();
  void Dispose();

  // The button of the branch bound last (the one shown), or null.
  halvane::HalvaneAdsButton* ActiveButton() const;

 protected:
  void Awake() override;

 private:
  std::vector<UICallback> cacheCallback_;
  std::vector<platform::Subscription> clicks_;
};

}  // namespace pellucor
