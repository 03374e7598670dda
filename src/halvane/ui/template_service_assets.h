#pragma once
// The template's object templates in the asset catalog: the toast canvas
// (ToastController::kTemplateKey) and the break-ads popup's view
// (BreakAdsPopupView::kAssetKey). Registered once per asset system, before
// the template's installer runs.

namespace platform {
class AssetSystem;
}  // namespace platform

namespace halvane {

void RegisterTemplateServiceAssets(platform::AssetSystem& assets);

}  // namespace halvane
