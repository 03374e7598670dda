/*
 * Keeps three toggles and the stored settings in step in both directions: Refresh writes the
 * settings into the toggles, and the toggle handlers flip a setting and then refresh. The
 * comparison at the head of each handler stops the loop that a toggle change made by Refresh could
 * start.
 */
#include "tintfold/ui/level_complete/settings_popup_presenter.h"

#include <utility>

namespace tintfold {

SettingsPopupPresenter::SettingsPopupPresenter(
    std::shared_ptr<platform::SignalBus> signalBus,
    std::shared_ptr<halvane::HalvaneSettingDataController> settingDataController)
    : Base(std::move(signalBus)), settingDataController_(std::move(settingDataController)) {}

void SettingsPopupPresenter::OnViewReady() {
  corbelin::BasePopupPresenter<SettingsPopupView>::OnViewReady();
  SettingsPopupView* view = View();
  if (!view) return;
  if (view->btnClose) view->btnClose->OnClick().AddListener([this] { OnClickBtnClose(); });
  // Handles from an earlier wiring are dropped first, so toggles_ holds at most one per toggle.
  toggles_.clear();
  if (view->tglMusic) toggles_.push_back(view->tglMusic->OnValueChanged().Subscribe([this](bool v) { OnToggleMusic(v); }));
  if (view->tglSound) toggles_.push_back(view->tglSound->OnValueChanged().Subscribe([this](bool v) { OnToggleSound(v); }));
  if (view->tglHaptic) {
    toggles_.push_back(view->tglHaptic->OnValueChanged().Subscribe([this](bool v) { OnToggleHaptic(v); }));
  }
}

platform::Task<> SettingsPopupPresenter::BindData() {
  Refresh();
  return platform::Task<>::Completed();
}

void SettingsPopupPresenter::Refresh() {
  SettingsPopupView* view = View();
  if (!view) return;
  if (view->tglMusic) view->tglMusic->SetIsOn(settingDataController_->IsMusicOn());
  if (view->tglSound) view->tglSound->SetIsOn(settingDataController_->IsSoundOn());
  if (view->tglHaptic) view->tglHaptic->SetIsOn(settingDataController_->IsVibrationOn());
}

// The setter takes no value and only flips, hence the comparison: with music on, value false flips
// it to off, while value true returns before it could turn music off.
void SettingsPopupPresenter::OnToggleMusic(bool value) {
  if (value == settingDataController_->IsMusicOn()) return;
  settingDataController_->SetMusicOnOff();
  Refresh();
}

void SettingsPopupPresenter::OnToggleSound(bool value) {
  if (value == settingDataController_->IsSoundOn()) return;
  settingDataController_->SetSoundOnOff();
  Refresh();
}

void SettingsPopupPresenter::OnToggleHaptic(bool value) {
  if (value == settingDataController_->IsVibrationOn()) return;
  settingDataController_->SetVibrationOnOff();
  Refresh();
}

void SettingsPopupPresenter::OnClickBtnClose() { CloseView(); }

}  // namespace tintfold
