/*
 * Runs a settings widget with two modes, chosen by IsDropdown on each click of its main button:
 * open the settings popup, or run Unfold or Fold on a column of switches. Awake fixes the
 * references of a copy and wires the clicks, while Init brings the services and sets the resting
 * state. The switches take their look from the settings controller, never from their own last
 * state. IsDropped decides which way the next dropdown click goes.
 */
#include "halvane/ui/kit/halvane_setting_button_view.h"

#include <utility>

#include "corbelin/screenflow/mvp/view_references.h"
#include "halvane/scenes/popups/halvane_setting_popup_presenter.h"
#include "platform/tasks/frame_awaiters.h"
#include "platform/tweens/tween_shortcuts.h"

namespace halvane {
namespace {

constexpr double kBackgroundSeconds = 0.4;
constexpr double kSwitchSeconds = 0.15;
constexpr double kBetweenSwitchesSeconds = 0.1;

// Keeps the current x and z scale and animates the height alone, so the background opens and
// closes like a blind.
platform::Tween ScaleY(platform::RectTransform& rect, float y, double seconds) {
  glm::vec3 scale = rect.LocalScale();
  scale.y = y;
  return platform::TweenScale(rect, scale, seconds);
}

}  // namespace

// Services, click subscriptions and ReverseButtonList are not taken over: the last two are built
// in the copy's own Awake, and the services come with its own injection.
HalvaneSettingButtonView::HalvaneSettingButtonView(const HalvaneSettingButtonView& other)
    : Cloneable(other),
      MusicButton(other.MusicButton),
      SoundButton(other.SoundButton),
      VibrateButton(other.VibrateButton),
      SettingButton(other.SettingButton),
      IsDropdown(other.IsDropdown),
      BG(other.BG),
      ButtonList(other.ButtonList),
      copiedFrom_(&other.GetGameObject()) {}

void HalvaneSettingButtonView::Awake() {
  const platform::GameObject& self = GetGameObject();
  const platform::GameObject* source = copiedFrom_.Get();
  MusicButton = corbelin::ReaimFromSource(MusicButton, source, self);
  SoundButton = corbelin::ReaimFromSource(SoundButton, source, self);
  VibrateButton = corbelin::ReaimFromSource(VibrateButton, source, self);
  SettingButton = corbelin::ReaimFromSource(SettingButton, source, self);
  BG = corbelin::ReaimFromSource(BG, source, self);
  for (auto& rect : ButtonList) rect = corbelin::ReaimFromSource(rect, source, self);
  // Built after the loop above, because it copies the references; reversing earlier would keep
  // those of the source in a copied widget.
  ReverseButtonList.assign(ButtonList.rbegin(), ButtonList.rend());
  if (platform::Button* button = SettingButton.Get()) clicks_.push_back(button->OnClick().Subscribe([this] { OnClick(); }));
  // Skips a switch that is unset or has no button on its object. The subscriptions are kept in
  // clicks_, so the handlers, which capture this, are held by the view itself.
  auto wire = [this](const platform::ObjectRef<HalvaneOnOffButton>& onOff, void (HalvaneSettingButtonView::*handler)()) {
    platform::Button* button = onOff ? onOff->Button() : nullptr;
    if (button) clicks_.push_back(button->OnClick().Subscribe([this, handler] { (this->*handler)(); }));
  };
  wire(MusicButton, &HalvaneSettingButtonView::OnClickMusicButton);
  wire(SoundButton, &HalvaneSettingButtonView::OnClickSoundButton);
  wire(VibrateButton, &HalvaneSettingButtonView::OnVibrationButton);
}

void HalvaneSettingButtonView::Init(std::shared_ptr<corbelin::IScreenManager> screenManager,
                                    std::shared_ptr<HalvaneSettingDataController> settingDataController,
                                    std::shared_ptr<HalvaneSoundServices> soundServices) {
  screenManager_ = std::move(screenManager);
  settingDataController_ = std::move(settingDataController);
  soundServices_ = std::move(soundServices);
  // Both steps follow the assignments because InitButton reads the settings controller and does
  // nothing without one.
  InitDropdown();
  InitButton();
}

void HalvaneSettingButtonView::InitDropdown() {
  IsDropped = false;
  // The background loses just its height, which is what ScaleY brings back, while the switches
  // shrink on all axes to match the uniform scale tweens in Fold and Unfold.
  if (platform::RectTransform* bg = BG.Get()) bg->SetLocalScale({1, 0, 1});
  for (const auto& rect : ButtonList) {
    if (platform::RectTransform* shown = rect.Get()) shown->SetLocalScale({0, 0, 0});
  }
}

void HalvaneSettingButtonView::InitButton() {
  if (!settingDataController_) return;
  if (HalvaneOnOffButton* b = SoundButton.Get()) b->SetOnOff(settingDataController_->IsSoundOn());
  if (HalvaneOnOffButton* b = MusicButton.Get()) b->SetOnOff(settingDataController_->IsMusicOn());
  if (HalvaneOnOffButton* b = VibrateButton.Get()) b->SetOnOff(settingDataController_->IsVibrationOn());
}

void HalvaneSettingButtonView::OnClickSoundButton() {
  if (!settingDataController_) return;
  // The setting changes in the controller first; InitButton then reads all three settings back, so
  // the switches show what the controller holds.
  settingDataController_->SetSoundOnOff();
  InitButton();
}

void HalvaneSettingButtonView::OnClickMusicButton() {
  if (!settingDataController_) return;
  settingDataController_->SetMusicOnOff();
  InitButton();
}

void HalvaneSettingButtonView::OnVibrationButton() {
  if (!settingDataController_) return;
  settingDataController_->SetVibrationOnOff();
  InitButton();
}

void HalvaneSettingButtonView::OnClick() {
  if (!IsDropdown) {
    if (screenManager_) screenManager_->OpenScreen<HalvaneSettingPopupPresenter>().Forget();
    return;
  }
  (IsDropped ? Fold() : Unfold()).Forget();
}

platform::Task<> HalvaneSettingButtonView::Fold() {
  // The view can be destroyed during a wait below. This reference is tested after each wait,
  // before any member is touched again.
  const platform::ObjectRef<HalvaneSettingButtonView> self(this);
  if (platform::RectTransform* bg = BG.Get()) ScaleY(*bg, 0, kBackgroundSeconds).SetEase(platform::Ease::InBack);
  // A local copy, so the loop does not depend on the member list staying alive or unchanged across
  // the waits.
  const std::vector<platform::ObjectRef<platform::RectTransform>> switches = ReverseButtonList;
  for (const auto& rect : switches) {
    if (platform::RectTransform* shown = rect.Get()) {
      platform::TweenScale(*shown, 0.0F, kSwitchSeconds).SetEase(platform::Ease::InBack);
    }
    // With three switches the shrinking starts at 0, 0.1 and 0.2 s and the state flips at 0.3 s,
    // while the background's 0.4 s tween is still running. An empty list flips it at once.
    co_await platform::Delay(kBetweenSwitchesSeconds);
    if (!self) co_return;
  }
  IsDropped = !IsDropped;
}

platform::Task<> HalvaneSettingButtonView::Unfold() {
  const platform::ObjectRef<HalvaneSettingButtonView> self(this);
  // Starts from the fully folded look, whatever scale an earlier run left behind, and sets
  // IsDropped to false for the flip at the end.
  InitDropdown();
  if (platform::RectTransform* bg = BG.Get()) ScaleY(*bg, 1, kBackgroundSeconds).SetEase(platform::Ease::OutBack);
  const std::vector<platform::ObjectRef<platform::RectTransform>> switches = ButtonList;
  for (const auto& rect : switches) {
    // Here the wait comes before the switch, giving the background a head start: three switches
    // begin to grow at 0.1, 0.2 and 0.3 s.
    co_await platform::Delay(kBetweenSwitchesSeconds);
    if (!self) co_return;
    if (platform::RectTransform* shown = rect.Get()) {
      platform::TweenScale(*shown, 1.0F, kSwitchSeconds).SetEase(platform::Ease::OutBounce);
    }
  }
  IsDropped = !IsDropped;
}

}  // namespace halvane
