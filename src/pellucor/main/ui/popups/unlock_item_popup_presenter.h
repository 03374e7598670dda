#pragma once
// The item-unlocked popup: localizes the model's title and item name, shows
// the item's picture (through the runtime data's sprite cache) and closes on
// its OK button.

#include <memory>

#include "corbelin/screenflow/mvp/base_popup_presenter.h"
#include "corbelin/screenflow/mvp/screen_info.h"
#include "pellucor/main/systems/run_time_data/run_time_data.h"
#include "pellucor/main/ui/base/ui_base_view.h"
#include "pellucor/main/ui/popups/unlock_item_model.h"
#include "pellucor/scenes/localization/localization_system.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace pellucor {

class UnlockItemPopupView : public platform::Cloneable<UnlockItemPopupView, UIBaseView> {
 public:
  UnlockItemPopupView() = default;
  UnlockItemPopupView(const UnlockItemPopupView&) = default;

  // Set on the view's template; re-aimed at the copy when it wakes.
  platform::ObjectRef<platform::Text> txtTitle;
  platform::ObjectRef<platform::Text> txtItemName;
  platform::ObjectRef<platform::Image> imgItem;
  platform::ObjectRef<platform::Button> btnOk;

 protected:
  void AwakeEngineEvent() override;
};

class UnlockItemPopupPresenter : public corbelin::BasePopupPresenter<UnlockItemPopupView, UnlockItemModel> {
 public:
  static constexpr corbelin::PopupInfo<UnlockItemPopupPresenter> kPopupInfo{"UnlockItemPopupView", true, false, true};
  using Inject = platform::Inject<platform::SignalBus, corbelin::ILogService, LocalizationSystem, RunTimeData>;

  UnlockItemPopupPresenter(std::shared_ptr<platform::SignalBus> signalBus, std::shared_ptr<corbelin::ILogService> log,
                           std::shared_ptr<LocalizationSystem> localization, std::shared_ptr<RunTimeData> runTimeData);

  using BasePopupPresenter::BindData;
  platform::Task<> BindData(std::shared_ptr<UnlockItemModel> model) override;

 protected:
  void OnViewReady() override;

 private:
  std::shared_ptr<LocalizationSystem> localization_;
  std::shared_ptr<RunTimeData> runTimeData_;
  platform::Subscription okClicked_;
};

}  // namespace pellucor
