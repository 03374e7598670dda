#pragma once
// The framework's confirm or notice popup (overlay, blurred, not closed by a
// tap outside). Each open binds the model anew and wires the three buttons
// once; each close or hide unwires them, so a click runs its action once.
//
//   cancel      one click sound, the close, then CloseAction and CancelAction;
//   OK          one click sound, the close, CloseAction, then OkAction;
//   OK-notice   the same, ending with OkNoticeAction.
// Actions left unset are skipped.

#include <memory>

#include "corbelin/audio/i_audio_service.h"
#include "corbelin/screenflow/common_screen/notification_popup_model.h"
#include "corbelin/screenflow/common_screen/notification_popup_ui_view.h"
#include "corbelin/screenflow/mvp/base_popup_presenter.h"
#include "corbelin/screenflow/mvp/screen_info.h"
#include "platform/reactive/subscription.h"

namespace corbelin {

class NotificationPopupPresenter
    : public BasePopupPresenter<NotificationPopupUIView, NotificationPopupModel> {
 public:
  static constexpr PopupInfo<NotificationPopupPresenter> kPopupInfo{"UIPopupNotice", true, false, true};
  using Inject = platform::Inject<platform::SignalBus, ILogService, IAudioService>;

  NotificationPopupPresenter(std::shared_ptr<platform::SignalBus> signalBus, std::shared_ptr<ILogService> logService,
                             std::shared_ptr<IAudioService> audioService);

  using BasePopupPresenter::BindData;
  // Init, SetNotificationContent and SwitchMode, reading Model().
  platform::Task<> BindData(std::shared_ptr<NotificationPopupModel> popupModel) override;
  // The click sound, the close (not awaited), CloseAction, CancelAction.
  void CloseView() override;
  // The base's, then the three buttons unwired.
  void Dispose() override;

  void OkAction();
  void OkNoticeAction();

 protected:
  // Wires the three buttons (again only after Dispose unwired them).
  void Init();
  void SetNotificationContent();
  void SwitchMode();

 private:
  // The sound and the base close; CloseAction; CancelAction only for a cancel.
  void ClosePopup(bool cancel);
  // The close of OK and OK-notice, then `action` of the model.
  void Confirm(std::function<void()> NotificationPopupModel::*action);

  std::shared_ptr<IAudioService> audioService_;
  platform::Subscription okClick_;
  platform::Subscription okNoticeClick_;
  platform::Subscription cancelClick_;
};

}  // namespace corbelin
