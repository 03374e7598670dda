#pragma once
// The new-item popup, queued when a daily reward that is a skin is claimed:
// it shows the preview cat wearing the item with a medium-rectangle ad
// below, and on its close button runs the model's action (which selects
// the skin and puts it on the cat), then closes.

#include <functional>
#include <memory>

#include "corbelin/screenflow/mvp/screen_info.h"
#include "corbelin/utilities/log/i_log_service.h"
#include "halvane/services/ads/halvane_ad_service_wrapper.h"
#include "halvane/ui/halvane_base_screen_presenter.h"
#include "pellucor/main/ui/base/ui_base_view.h"
#include "platform/assets/texture.h"
#include "platform/reactive/subscription.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"

namespace pellucor {

struct ClaimNewItemPopupModel {
  std::function<void()> ClosePopupAction;  // may be empty
  std::shared_ptr<const platform::Texture> PreviewTexture;
};

class ClaimNewItemPopupView : public platform::Cloneable<ClaimNewItemPopupView, UIBaseView> {
 public:
  ClaimNewItemPopupView() = default;
  ClaimNewItemPopupView(const ClaimNewItemPopupView&) = default;

  // Set on the view's template; re-aimed at the copy when it wakes.
  platform::ObjectRef<platform::RawImage> itemRawImg;
  platform::ObjectRef<platform::Button> closeBtn;

  platform::RawImage* ItemRawImg() const { return itemRawImg.Get(); }
  platform::Button* CloseBtn() const { return closeBtn.Get(); }

 protected:
  void AwakeEngineEvent() override;
};

class ClaimNewItemPopupPresenter
    : public halvane::HalvaneBasePopupPresenter<ClaimNewItemPopupView, ClaimNewItemPopupModel> {
 public:
  static constexpr corbelin::PopupInfo<ClaimNewItemPopupPresenter> kPopupInfo{"ClaimNewItemPopupView", true, false,
                                                                              true};
  using Inject = platform::Inject<platform::SignalBus, corbelin::ILogService, halvane::HalvaneAdServiceWrapper>;

  ClaimNewItemPopupPresenter(std::shared_ptr<platform::SignalBus> signalBus,
                             std::shared_ptr<corbelin::ILogService> logService,
                             std::shared_ptr<halvane::HalvaneAdServiceWrapper> adServiceWrapper);

  using HalvaneBasePopupPresenter::BindData;
  // The ad at the bottom centre, the preview in the image; completes at once.
  platform::Task<> BindData(std::shared_ptr<ClaimNewItemPopupModel> screenModel) override;
  void OnClickClose();

 protected:
  void OnViewReady() override;

 private:
  std::shared_ptr<halvane::HalvaneAdServiceWrapper> adServiceWrapper_;
  platform::Subscription closeClicked_;
};

}  // namespace pellucor
