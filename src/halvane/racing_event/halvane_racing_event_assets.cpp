/*
 * Builds the race popup's object tree in code and registers the builder under the popup's key.
 * BuildRacingEventScreen lays out the panel and calls RowIn for each slot, and both store the
 * widgets they make in the view components, which is where the presenter finds them.
 */
#include "halvane/racing_event/halvane_racing_event_assets.h"

#include <string>

#include "corbelin/screenflow/common_screen/view_template_builder.h"
#include "halvane/racing_event/halvane_event_racing_data_controller.h"
#include "halvane/racing_event/halvane_racing_event_views.h"
#include "platform/assets/asset_system.h"

namespace halvane {

namespace vt = corbelin::view_template;

namespace {

constexpr double kPopupAnimationSeconds = 0.3;

HalvaneRacingRowView& RowIn(platform::GameObject& parent, int slot) {
  const float top = 0.8F - 0.13F * static_cast<float>(slot);
  platform::GameObject& row = vt::Area(parent, "Row" + std::to_string(slot), {0.03F, top - 0.12F}, {0.97F, top});
  auto& view = row.AddComponent<HalvaneRacingRowView>();
  view.flagImage = &vt::ImageIn(row, "Flag", {0.0F, 0.55F}, {0.1F, 1.0F});
  view.nameText = &vt::TextIn(row, "Name", {0.12F, 0.55F}, {0.6F, 1.0F});
  view.scoreText = &vt::TextIn(row, "Score", {0.6F, 0.55F}, {0.85F, 1.0F});
  view.progressSlider = &vt::SliderIn(row, "Progress", {0.0F, 0.0F}, {0.85F, 0.5F});
  platform::Button& chest = vt::ButtonIn(row, "Chest", {0.87F, 0.0F}, {1.0F, 1.0F}, "Chest");
  view.buttonChest = &chest;
  auto& animator = chest.GetGameObject().AddComponent<platform::Animator>();
  animator.AddState("Shake", 1.0F);
  // The animator starts disabled, so adding the Shake state does not set the chest moving by
  // itself.
  animator.SetEnabled(false);
  view.animatorButtonChest = &animator;
  return view;
}

}  // namespace

platform::GameObject& BuildRacingEventScreen() {
  platform::GameObject& root = vt::ViewRoot("HalvaneRacingEventScreenView", kPopupAnimationSeconds, true);
  auto& view = root.AddComponent<HalvaneRacingEventScreenView>();
  platform::GameObject& panel = vt::Area(root, "Panel", {0.05F, 0.1F}, {0.95F, 0.9F});
  panel.AddComponent<platform::Image>();
  vt::TextIn(panel, "Title", {0.05F, 0.92F}, {0.65F, 0.99F}, "Race");
  view.countDownText = &vt::TextIn(panel, "CountDown", {0.65F, 0.92F}, {0.95F, 0.99F});
  view.progressSlider = &vt::SliderIn(panel, "Progress", {0.05F, 0.86F}, {0.7F, 0.9F});
  view.userCurrentAmountText = &vt::TextIn(panel, "Amount", {0.7F, 0.84F}, {0.95F, 0.91F});
  // Rows are appended in slot order because the presenter uses the position in playerSliders as
  // the slot number.
  for (int slot = 0; slot < HalvaneEventRacingDataController::TotalRacingPlayer; ++slot) {
    view.playerSliders.emplace_back(&RowIn(panel, slot));
  }
  view.closeButton = &vt::ButtonIn(panel, "CloseButton", {0.3F, 0.02F}, {0.7F, 0.1F}, "Close");
  return root;
}

void RegisterRacingEventUIAssets(platform::AssetSystem& assets) {
  // Must equal the name in the presenter's kPopupInfo. A builder already registered under this key
  // is kept.
  const std::string key = "HalvaneRacingEventScreenView";
  if (!assets.IsKnownKey(key)) {
    assets.RegisterObjectBuilder(key, []() -> platform::GameObject& { return BuildRacingEventScreen(); });
  }
}

}  // namespace halvane
