/*
 * Builds object trees in code for the settings popup, the connection-error popup and the tutorial
 * overlay, and registers a builder for each under its asset key. RegisterTemplateUIAssets is the
 * way in; it passes the builder functions on through RegisterUiOnce, then hands the same asset
 * system to the registration functions of the other features. Each builder makes a root, adds the
 * view or controller component to it, and stores pointers to the child widgets in that component's
 * fields, so the component works on widgets of its own tree.
 */
#include "halvane/ui/template_ui_assets.h"

#include <string>

#include "corbelin/screenflow/common_screen/view_template_builder.h"
#include "halvane/daily_reward/halvane_daily_reward_assets.h"
#include "halvane/quest/halvane_quest_assets.h"
#include "halvane/ftue/halvane_ftue_controller.h"
#include "halvane/ftue/halvane_ftue_installer.h"
#include "halvane/racing_event/halvane_racing_event_assets.h"
#include "halvane/scenes/popups/halvane_connect_error_presenter.h"
#include "halvane/scenes/popups/halvane_setting_popup_presenter.h"
#include "halvane/ui/country_flags/country_flags_assets.h"
#include "halvane/ui/leaderboard/halvane_leaderboard_assets.h"
#include "halvane/ui/template_screen_assets.h"
#include "platform/assets/asset_system.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"

namespace halvane {

namespace vt = corbelin::view_template;

namespace {

// Shared by both popups; the tutorial overlay is not made with ViewRoot and takes no duration.
constexpr double kUiPopupAnimationSeconds = 0.3;

// Puts two labels, each filling the button, under one HalvaneOnOffButton. The label text comes
// from the name: "Sound" gives "Sound on" and "Sound off". The labels overlap, and neither is
// hidden here.
HalvaneOnOffButton& Switch(platform::GameObject& parent, const std::string& name, glm::vec2 min, glm::vec2 max) {
  platform::Button& button = vt::ButtonIn(parent, name, min, max);
  auto& onOff = button.GetGameObject().AddComponent<HalvaneOnOffButton>();
  onOff.onObjects = &vt::TextIn(button.GetGameObject(), "On", {0, 0}, {1, 1}, name + " on").GetGameObject();
  onOff.offObjects = &vt::TextIn(button.GetGameObject(), "Off", {0, 0}, {1, 1}, name + " off").GetGameObject();
  return onOff;
}

platform::GameObject& BuildSettingPopup() {
  platform::GameObject& root = vt::ViewRoot("HalvaneSettingPopupView", kUiPopupAnimationSeconds, true);
  auto& view = root.AddComponent<HalvaneSettingPopupView>();
  platform::GameObject& panel = vt::Area(root, "Panel", {0.1F, 0.25F}, {0.9F, 0.75F});
  panel.AddComponent<platform::Image>();
  // The three switches are rows of height 0.16 with gaps of 0.02, so each starts 0.18 below the
  // last: 0.66, 0.48, 0.3. A further row would run into the Replay and Home buttons, which end at
  // 0.22.
  view.SoundButton = &Switch(panel, "Sound", {0.1F, 0.66F}, {0.9F, 0.82F});
  view.MusicButton = &Switch(panel, "Music", {0.1F, 0.48F}, {0.9F, 0.64F});
  view.VibrationButton = &Switch(panel, "Vibration", {0.1F, 0.3F}, {0.9F, 0.46F});
  view.ReplayButton = &vt::ButtonIn(panel, "ReplayButton", {0.1F, 0.08F}, {0.45F, 0.22F}, "Replay");
  view.HomeButton = &vt::ButtonIn(panel, "HomeButton", {0.55F, 0.08F}, {0.9F, 0.22F}, "Home");
  return root;
}

platform::GameObject& BuildConnectErrorPopup() {
  platform::GameObject& root = vt::ViewRoot("HalvaneConnectErrorPopupView", kUiPopupAnimationSeconds, true);
  auto& view = root.AddComponent<HalvaneConnectErrorPopupView>();
  platform::GameObject& panel = vt::Area(root, "Panel", {0.1F, 0.3F}, {0.9F, 0.7F});
  panel.AddComponent<platform::Image>();
  // Both images get the same rectangle, so moving one means moving the other if they are to stay
  // in the same place.
  view.ConnectErrorImage = &vt::ImageIn(panel, "ConnectErrorImage", {0.35F, 0.6F}, {0.65F, 0.95F});
  view.ConnectingImage = &vt::ImageIn(panel, "ConnectingImage", {0.35F, 0.6F}, {0.65F, 0.95F});
  view.Message = &vt::TextIn(panel, "Message", {0.05F, 0.3F}, {0.95F, 0.58F});
  view.Reconnect = &vt::ButtonIn(panel, "Reconnect", {0.25F, 0.05F}, {0.75F, 0.25F});
  // Reconnect has to be assigned before this, as it is dereferenced here to become the label's
  // parent.
  view.ButtonText = &vt::TextIn(view.Reconnect->GetGameObject(), "ButtonText", {0, 0}, {1, 1});
  return root;
}

// The tutorial overlay: a full-screen complete button (it takes every tap
// around the highlighted button) and the hand, with a canvas of its own,
// turned by its middle part and drawn by its icon.
platform::GameObject& BuildFTUEOverlay() {
  platform::GameObject& root =
      platform::GameObject::CreateTemplate<platform::RectTransform>(HalvaneFTUEInstaller::kOverlayKey);
  platform::RectTransform& rect = vt::RectOf(root);
  // Anchors in opposite corners with a zero size delta give the root the size of its parent,
  // whatever that is.
  rect.SetAnchorMin({0, 0});
  rect.SetAnchorMax({1, 1});
  rect.SetSizeDelta({0, 0});
  auto& controller = root.AddComponent<HalvaneFTUEController>();
  controller.btnCompleteStep = &vt::ButtonIn(root, "btnCompleteStep", {0, 0}, {1, 1});
  // Min equals max for the hand, its turning part and the icon, so each is anchored to the middle
  // point of its parent and not stretched over it.
  platform::GameObject& hand = vt::Area(root, "Hand", {0.5F, 0.5F}, {0.5F, 0.5F});
  hand.AddComponent<platform::Canvas>();
  platform::GameObject& rotate = vt::Area(hand, "RotateHand", {0.5F, 0.5F}, {0.5F, 0.5F});
  platform::Image& icon = vt::ImageIn(rotate, "IconHand", {0.5F, 0.5F}, {0.5F, 0.5F});
  // The icon may lie over the complete button; as a raycast target it could catch the tap meant
  // for the button.
  icon.SetRaycastTarget(false);
  controller.hand = &vt::RectOf(hand);
  controller.rotateHand = &vt::RectOf(rotate);
  controller.iconHand = &vt::RectOf(icon.GetGameObject());
  return root;
}

// The first registration of a key wins, so a template meant to be used in place of one from here
// must be registered earlier. For a known key the builder passed in is simply dropped.
void RegisterUiOnce(platform::AssetSystem& assets, const std::string& key, platform::AssetSystem::ObjectBuilder builder) {
  if (!assets.IsKnownKey(key)) assets.RegisterObjectBuilder(key, std::move(builder));
}

}  // namespace

void RegisterTemplateUIAssets(platform::AssetSystem& assets) {
  RegisterUiOnce(assets, "HalvaneSettingPopupView", &BuildSettingPopup);
  RegisterUiOnce(assets, "HalvaneConnectErrorPopupView", &BuildConnectErrorPopup);
  RegisterUiOnce(assets, HalvaneFTUEInstaller::kOverlayKey, &BuildFTUEOverlay);
  // From here on no key is checked in this function; each callee does its own registration.
  RegisterDailyRewardUIAssets(assets);
  RegisterQuestUIAssets(assets);
  RegisterCountryFlagsAsset(assets);
  RegisterRacingEventUIAssets(assets);
  RegisterLeaderboardUIAssets(assets);
  RegisterTemplateScreenAssets(assets);
}

}  // namespace halvane
