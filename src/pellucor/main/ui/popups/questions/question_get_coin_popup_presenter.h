#pragma once
// The quiz's result: its text, the score, and 50 coins to take. Taking
// them closes the popup, flies the coins and ends the feed-the-cat level
// (once, however often the button is tapped). A rewarded ad offers the same
// quiz again instead.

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
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "pellucor/provider/screen_provider.h"
#include "halvane/models/controllers/halvane_inventory_data_controller.h"
#include "halvane/services/ads/halvane_ad_service_wrapper.h"
#include "pellucor/scenes/localization/localization_system.h"

namespace pellucor {


struct QuestionGetCoinPopupModel {
  QuestionGetCoinPopupModel(std::string title, std::string result, std::string questionGroupId)
      : Title(std::move(title)), Result(std::move(result)), QuestionGroupId(std::move(questionGroupId)) {}
  std::string Title;  // already localized (a key is looked up once more)
  std::string Result;  // "<score>/<questions>"
  std::string QuestionGroupId;
};

class QuestionGetCoinPopupView : public platform::Cloneable<QuestionGetCoinPopupView, UIBaseView> {
 public:
  QuestionGetCoinPopupView() = default;
  QuestionGetCoinPopupView(const QuestionGetCoinPopupView&) = default;

  // Set on the view's template; re-aimed at the copy when it wakes.
  platform::ObjectRef<platform::Text> titleText;
  platform::ObjectRef<platform::Text> resultText;
  platform::ObjectRef<platform::Text> coinText;
  platform::ObjectRef<halvane::HalvaneAdsButton> tryAgainAdsButton;
  platform::ObjectRef<platform::Button> getCoinButton;

 protected:
  void AwakeEngineEvent() override;
};

class QuestionGetCoinPopupPresenter
    : public halvane::HalvaneBasePopupPresenter<QuestionGetCoinPopupView, QuestionGetCoinPopupModel> {
  using Base = halvane::HalvaneBasePopupPresenter<QuestionGetCoinPopupView, QuestionGetCoinPopupModel>;

 public:
  static constexpr corbelin::PopupInfo<QuestionGetCoinPopupPresenter> kPopupInfo{"QuestionGetCoinPopupView", true,
                                                                                 false, true};
  static constexpr int CoinToAdd = 50;
  using Inject = platform::Inject<platform::SignalBus, corbelin::ILogService, halvane::HalvaneAdServiceWrapper,
                                  ScreenProvider, halvane::HalvaneInventoryDataController, LocalizationSystem>;

  QuestionGetCoinPopupPresenter(std::shared_ptr<platform::SignalBus> signalBus,
                                std::shared_ptr<corbelin::ILogService> logService,
                                std::shared_ptr<halvane::HalvaneAdServiceWrapper> adServiceWrapper,
                                std::shared_ptr<ScreenProvider> screenProvider,
                                std::shared_ptr<halvane::HalvaneInventoryDataController> inventoryDataController,
                                std::shared_ptr<LocalizationSystem> localizationSystem);

  using Base::BindData;
  platform::Task<> BindData(std::shared_ptr<QuestionGetCoinPopupModel> model) override;
  void Dispose() override;

  platform::Task<> OnClickGetCoin();
  void OnClickTryAgain();

  platform::ObjectRef<platform::RectTransform> spawnFlyCurrencyRect;

 protected:
  void OnViewReady() override;

 private:
  std::shared_ptr<halvane::HalvaneAdServiceWrapper> adServiceWrapper_;
  std::shared_ptr<ScreenProvider> screenProvider_;
  std::shared_ptr<halvane::HalvaneInventoryDataController> inventoryDataController_;
  std::shared_ptr<LocalizationSystem> localizationSystem_;
  std::string questionGroupId_;
  // Set by the first take of the coins of this opening.
  bool coinTaken_ = false;
  platform::Subscription tryAgainClicked_;
  platform::Subscription getCoinClicked_;
};

}  // namespace pellucor
