#pragma once
// The popup in which the player names the kitten: a real text field in the
// person-name mode (letters, capitals after a start, space or hyphen, one
// separator at a time), a drawn name as its placeholder, and a confirm
// button. Confirming with an empty field takes the placeholder's name. The
// panel sits higher while the on-screen keyboard is up.

#include <memory>
#include <string>

#include "corbelin/screenflow/mvp/screen_info.h"
#include "halvane/services/ads/halvane_ad_service_wrapper.h"
#include "halvane/ui/halvane_base_screen_presenter.h"
#include "pellucor/main/systems/run_time_data/run_time_data.h"
#include "pellucor/main/ui/base/ui_base_view.h"
#include "pellucor/models/user_data/user_local_data_controller.h"
#include "pellucor/notification/mobile_notification_handler.h"
#include "platform/reactive/subscription.h"
#include "platform/ui/button.h"
#include "platform/ui/input_field.h"
#include "platform/ui/text.h"

namespace pellucor {

class InputCharacterPopupView : public platform::Cloneable<InputCharacterPopupView, UIBaseView> {
 public:
  InputCharacterPopupView() = default;
  InputCharacterPopupView(const InputCharacterPopupView&) = default;

  platform::ObjectRef<platform::Transform> keyboardOpenPos;
  platform::ObjectRef<platform::Transform> keyboardClosePos;
  platform::ObjectRef<platform::Transform> popupHolder;
  platform::ObjectRef<platform::InputField> characterInputField;
  platform::ObjectRef<platform::Button> confirmButton;

 protected:
  void AwakeEngineEvent() override;
};

class InputCharacterPopupPresenter : public halvane::HalvaneBasePopupPresenter<InputCharacterPopupView> {
 public:
  static constexpr corbelin::PopupInfo<InputCharacterPopupPresenter> kPopupInfo{"InputCharacterPopupView", false,
                                                                                false, true};
  using Inject = platform::Inject<platform::SignalBus, UserLocalDataController, RunTimeData,
                                  halvane::HalvaneAdServiceWrapper, MobileNotificationHandler>;
  InputCharacterPopupPresenter(std::shared_ptr<platform::SignalBus> signalBus,
                               std::shared_ptr<UserLocalDataController> userLocalDataController,
                               std::shared_ptr<RunTimeData> runTimeData,
                               std::shared_ptr<halvane::HalvaneAdServiceWrapper> adServiceWrapper,
                               std::shared_ptr<MobileNotificationHandler> mobileNotificationHandler);

  platform::Task<> BindData() override;
  void Dispose() override;

  void InitKeyboardOpen();
  void OnClickConfirm();
  void ResetNotification();
  const std::string& SuggestName() const { return suggestName_; }

 protected:
  void OnViewReady() override;

 private:
  std::shared_ptr<UserLocalDataController> userLocalDataController_;
  std::shared_ptr<RunTimeData> runTimeData_;
  std::shared_ptr<halvane::HalvaneAdServiceWrapper> adServiceWrapper_;
  std::shared_ptr<MobileNotificationHandler> mobileNotificationHandler_;
  platform::ObjectRef<platform::Text> placeHolderText_;
  std::string suggestName_;
  platform::Subscription keyboardShowDisposable_;
  platform::Subscription confirmClicked_;
};

}  // namespace pellucor
