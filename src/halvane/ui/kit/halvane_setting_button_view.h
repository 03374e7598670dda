#pragma once
// The settings widget of the template's home screens. As a dropdown it
// unfolds (and folds back) a column of sound, music and vibration switches
// behind a background; otherwise its button opens the settings popup. It
// comes alive when the owning screen asks the container to inject it.

#include <memory>
#include <vector>

#include "corbelin/screenflow/screen_manager/i_screen_manager.h"
#include "halvane/models/controllers/halvane_setting_data_controller.h"
#include "halvane/services/halvane_sound_services.h"
#include "halvane/ui/kit/halvane_on_off_button.h"
#include "platform/di/inject.h"
#include "platform/reactive/subscription.h"
#include "platform/tasks/task.h"
#include "platform/ui/rect_transform.h"

namespace halvane {

class HalvaneSettingButtonView : public platform::Cloneable<HalvaneSettingButtonView, platform::Behaviour> {
 public:
  using InjectMethod = platform::Inject<corbelin::IScreenManager, HalvaneSettingDataController, HalvaneSoundServices>;

  HalvaneSettingButtonView() = default;
  HalvaneSettingButtonView(const HalvaneSettingButtonView& other);

  // Set in the editor.
  platform::ObjectRef<HalvaneOnOffButton> MusicButton;
  platform::ObjectRef<HalvaneOnOffButton> SoundButton;
  platform::ObjectRef<HalvaneOnOffButton> VibrateButton;
  platform::ObjectRef<platform::Button> SettingButton;
  bool IsDropdown = false;
  platform::ObjectRef<platform::RectTransform> BG;
  // The switches in the order they unfold.
  std::vector<platform::ObjectRef<platform::RectTransform>> ButtonList;
  bool IsDropped = false;
  std::vector<platform::ObjectRef<platform::RectTransform>> ReverseButtonList;

  // The injection.
  void Construct(std::shared_ptr<corbelin::IScreenManager> screenManager,
                 std::shared_ptr<HalvaneSettingDataController> settingDataController,
                 std::shared_ptr<HalvaneSoundServices> soundServices) {
    Init(std::move(screenManager), std::move(settingDataController), std::move(soundServices));
  }
  // Keeps the services, then the folded state and the switches.
  void Init(std::shared_ptr<corbelin::IScreenManager> screenManager,
            std::shared_ptr<HalvaneSettingDataController> settingDataController,
            std::shared_ptr<HalvaneSoundServices> soundServices);
  // Folded at once: background and switches at no height.
  void InitDropdown();
  // Each switch from its stored setting.
  void InitButton();
  void OnClickSoundButton();
  void OnClickMusicButton();
  void OnVibrationButton();
  // Opens the popup, or unfolds or folds the column (the state flips when a
  // run ends; a tap during a run starts another).
  void OnClick();

 protected:
  void Awake() override;

 private:
  platform::Task<> Unfold();
  platform::Task<> Fold();

  platform::ObjectRef<platform::GameObject> copiedFrom_;
  std::shared_ptr<corbelin::IScreenManager> screenManager_;
  std::shared_ptr<HalvaneSettingDataController> settingDataController_;
  std::shared_ptr<HalvaneSoundServices> soundServices_;
  std::vector<platform::Subscription> clicks_;
};

}  // namespace halvane
