#pragma once
// The template's settings popup: sound, music and vibration switches drawn
// from the stored settings, each press toggling one setting and redrawing
// all three. Its switches get no click sound or button-click event.
// HalvaneSettingPopupPresenterOf<TView> serves views derived from the
// template's (the game's settings popup); HalvaneSettingPopupPresenter is the
// template's own.

#include <memory>
#include <utility>
#include <vector>

#include "corbelin/screenflow/mvp/screen_info.h"
#include "corbelin/screenflow/mvp/base_view.h"
#include "halvane/models/controllers/halvane_setting_data_controller.h"
#include "halvane/ui/halvane_base_screen_presenter.h"
#include "halvane/ui/kit/halvane_on_off_button.h"
#include "platform/reactive/subscription.h"

namespace halvane {

class HalvaneSettingPopupView : public platform::Cloneable<HalvaneSettingPopupView, corbelin::BaseView> {
 public:
  HalvaneSettingPopupView() = default;
  HalvaneSettingPopupView(const HalvaneSettingPopupView&) = default;

  // Set on the view's template; re-aimed at the copy when it wakes.
  platform::ObjectRef<HalvaneOnOffButton> SoundButton;
  platform::ObjectRef<HalvaneOnOffButton> MusicButton;
  platform::ObjectRef<HalvaneOnOffButton> VibrationButton;
  platform::ObjectRef<platform::Button> ReplayButton;  // not wired here
  platform::ObjectRef<platform::Button> HomeButton;    // not wired here

 protected:
  void AwakeEngineEvent() override;
};

// TView: HalvaneSettingPopupView or a view derived from it.
template <class TView = HalvaneSettingPopupView>
class HalvaneSettingPopupPresenterOf : public HalvaneBasePopupPresenter<TView> {
 public:
  HalvaneSettingPopupPresenterOf(std::shared_ptr<platform::SignalBus> signalBus,
                                 std::shared_ptr<HalvaneSettingDataController> settingDataController)
      : HalvaneBasePopupPresenter<TView>(std::move(signalBus)),
        settingDataController_(std::move(settingDataController)) {}

  platform::Task<> BindData() override {
    InitButton();
    return platform::Task<>::Completed();
  }

  void OnClickSoundButton() {
    settingDataController_->SetSoundOnOff();
    InitButton();
  }
  void OnClickMusicButton() {
    settingDataController_->SetMusicOnOff();
    InitButton();
  }
  void OnVibrationButton() {
    settingDataController_->SetVibrationOnOff();
    InitButton();
  }
  // Each switch from its stored setting.
  void InitButton() {
    TView* view = this->View();
    if (!view) return;
    if (HalvaneOnOffButton* b = view->SoundButton.Get()) b->SetOnOff(settingDataController_->IsSoundOn());
    if (HalvaneOnOffButton* b = view->MusicButton.Get()) b->SetOnOff(settingDataController_->IsMusicOn());
    if (HalvaneOnOffButton* b = view->VibrationButton.Get()) b->SetOnOff(settingDataController_->IsVibrationOn());
  }

 protected:
  // Skips the template's click feedback on purpose: only the switches act.
  void OnViewReady() override {
    corbelin::BasePopupPresenter<TView>::OnViewReady();
    TView* view = this->View();
    if (!view) return;
    Wire(view->SoundButton, [this] { OnClickSoundButton(); });
    Wire(view->MusicButton, [this] { OnClickMusicButton(); });
    Wire(view->VibrationButton, [this] { OnVibrationButton(); });
  }

  const std::shared_ptr<HalvaneSettingDataController>& SettingDataController() const { return settingDataController_; }

 private:
  template <class F>
  void Wire(const platform::ObjectRef<HalvaneOnOffButton>& target, F&& onClick) {
    HalvaneOnOffButton* onOff = target.Get();
    platform::Button* button = onOff ? onOff->Button() : nullptr;
    if (button) clicks_.push_back(button->OnClick().Subscribe(std::forward<F>(onClick)));
  }

  std::shared_ptr<HalvaneSettingDataController> settingDataController_;
  std::vector<platform::Subscription> clicks_;
};

class HalvaneSettingPopupPresenter : public HalvaneSettingPopupPresenterOf<> {
 public:
  static constexpr corbelin::PopupInfo<HalvaneSettingPopupPresenter> kPopupInfo{"HalvaneSettingPopupView", true, true,
                                                                                false};
  using Inject = platform::Inject<platform::SignalBus, HalvaneSettingDataController>;
  using HalvaneSettingPopupPresenterOf::HalvaneSettingPopupPresenterOf;
};

}  // namespace halvane
