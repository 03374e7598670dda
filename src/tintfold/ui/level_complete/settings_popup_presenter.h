#pragma once
// The coloring settings popup: music, sound and haptic toggles over the
// template's settings.

#include <memory>
#include <vector>

#include "corbelin/screenflow/mvp/screen_info.h"
#include "halvane/models/controllers/halvane_setting_data_controller.h"
#include "platform/di/inject.h"
#include "platform/reactive/subscription.h"
#include "tintfold/ui/components/coloring_presenter_bases.h"
#include "tintfold/ui/level_complete/level_complete_screen.h"

namespace tintfold {

class SettingsPopupPresenter : public ColoringPopupPresenter<SettingsPopupView> {
 public:
  using Base = ColoringPopupPresenter<SettingsPopupView>;

 public:
  static constexpr corbelin::PopupInfo<SettingsPopupPresenter> kPopupInfo{"SettingsPopupView", true, true, false};

  using Inject = platform::Inject<platform::SignalBus, halvane::HalvaneSettingDataController>;
  SettingsPopupPresenter(std::shared_ptr<platform::SignalBus> signalBus,
                         std::shared_ptr<halvane::HalvaneSettingDataController> settingDataController);

  platform::Task<> BindData() override;
  // The toggles show the current settings.
  void Refresh();
  // Each flips its setting when the toggle now differs from it.
  void OnToggleMusic(bool value);
  void OnToggleSound(bool value);
  void OnToggleHaptic(bool value);
  void OnClickBtnClose();

 protected:
  // Wires only the popup's own controls (no click feedback here).
  void OnViewReady() override;

 private:
  std::shared_ptr<halvane::HalvaneSettingDataController> settingDataController_;
  std::vector<platform::Subscription> toggles_;
};

}  // namespace tintfold
