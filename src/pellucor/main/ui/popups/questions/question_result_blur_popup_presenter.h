/*
 * Declares the model, view and presenter of the blurred result popup. The model carries the two
 * texts, the view holds references into its own hierarchy, and the presenter connects them to
 * localization and the ad service. Any flow with a result to show can open it by passing a title,
 * which may be empty, and a content.
 */
#pragma once
// The result of the personal and yes-or-no questions, under a blur that a
// rewarded ad lifts. Leaving it, with or without the blur, ends the
// feed-the-cat level.

#include <memory>
#include <string>
#include <utility>

#include "corbelin/screenflow/mvp/screen_info.h"
#include "halvane/ui/halvane_ads_button.h"
#include "halvane/ui/halvane_base_screen_presenter.h"
#include "pellucor/main/ui/base/ui_base_view.h"
#include "platform/di/inject.h"
#include "platform/reactive/subscription.h"
#include "platform/tasks/task.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "halvane/services/ads/halvane_ad_service_wrapper.h"
#include "pellucor/scenes/localization/localization_system.h"

namespace pellucor {


// Both strings go through the constructor, so a caller without a title has to pass an empty string
// on purpose; the presenter then skips localizing it.
struct QuestionResultBlurPopupModel {
  QuestionResultBlurPopupModel(std::string title, std::string content)
      : Title(std::move(title)), Content(std::move(content)) {}
  std::string Title;    // a text key, or empty
  std::string Content;  // a text key, or a text already localized
};

// Holds references only and no logic of its own. The presenter tests each one before use, so a
// template may leave some of them unset.
class QuestionResultBlurPopupView : public platform::Cloneable<QuestionResultBlurPopupView, UIBaseView> {
 public:
  QuestionResultBlurPopupView() = default;
  QuestionResultBlurPopupView(const QuestionResultBlurPopupView&) = default;

  // Set on the view's template; re-aimed at the copy when it wakes.
  platform::ObjectRef<halvane::HalvaneAdsButton> adsButton;
  platform::ObjectRef<platform::Button> closeButton;
  // Takes the place of the ads button once the reward arrives, and closes the popup just as
  // closeButton does.
  platform::ObjectRef<platform::Button> okButton;
  platform::ObjectRef<platform::Text> titleText;
  platform::ObjectRef<platform::Text> contentText;
  // Shown when the texts have been set and hidden again by the ad's callback.
  platform::ObjectRef<platform::GameObject> blurObj;

 protected:
  void AwakeEngineEvent() override;
};

// The visible state lives in the view's objects: no flag records whether the blur has been lifted.
class QuestionResultBlurPopupPresenter
    : public halvane::HalvaneBasePopupPresenter<QuestionResultBlurPopupView, QuestionResultBlurPopupModel> {
  using Base = halvane::HalvaneBasePopupPresenter<QuestionResultBlurPopupView, QuestionResultBlurPopupModel>;

 public:
  static constexpr corbelin::PopupInfo<QuestionResultBlurPopupPresenter> kPopupInfo{"QuestionResultBlurPopupView",
                                                                                    true, false, true};
  using Inject = platform::Inject<platform::SignalBus, corbelin::ILogService, halvane::HalvaneAdServiceWrapper,
                                  LocalizationSystem>;

  QuestionResultBlurPopupPresenter(std::shared_ptr<platform::SignalBus> signalBus,
                                   std::shared_ptr<corbelin::ILogService> logService,
                                   std::shared_ptr<halvane::HalvaneAdServiceWrapper> adServiceWrapper,
                                   std::shared_ptr<LocalizationSystem> localizationSystem);

  using Base::BindData;
  // Completes once both texts are localized and set, or earlier if the view has gone by then.
  platform::Task<> BindData(std::shared_ptr<QuestionResultBlurPopupModel> model) override;
  void Dispose() override;

  // Returns at once; the view changes later, when the ad service runs the callback.
  void OnClickAds();
  void OnClickClose();

 protected:
  void OnViewReady() override;

 private:
  std::shared_ptr<halvane::HalvaneAdServiceWrapper> adServiceWrapper_;
  std::shared_ptr<LocalizationSystem> localizationSystem_;
  // Keeps the subscriptions made in OnViewReady: ok, ads and close, as far as the view has them.
  std::vector<platform::Subscription> clicks_;
};

}  // namespace pellucor
