#include "pellucor/main/ui/shop_ui_assets.h"

#include <string>

#include "corbelin/screenflow/common_screen/view_template_builder.h"
#include "corbelin/screenflow/mvp/ui_screen_transition.h"
#include "pellucor/main/gameplay/skin_shop/skin_shop_screen_presenter.h"
#include "pellucor/main/ui/base/header_view_templates.h"
#include "pellucor/main/ui/game_ui_assets.h"
#include "pellucor/extensions/static_value/static_value.h"
#include "platform/assets/asset_system.h"
#include "platform/particles/particle_system.h"
#include "platform/ui/image.h"

namespace pellucor {

namespace vt = corbelin::view_template;

namespace {

constexpr double kUpgradeEffectSeconds = 1.0;

halvane::HalvaneAdsButton& AdsButton(platform::GameObject& parent, const std::string& name, glm::vec2 min,
                                     glm::vec2 max, const std::string& label) {
  platform::GameObject& object = vt::Area(parent, name, min, max);
  object.AddComponent<platform::Image>();
  vt::TextIn(object, "Label", {0, 0}, {1, 1}, label).SetRaycastTarget(false);
  return object.AddComponent<halvane::HalvaneAdsButton>();
}

platform::GameObject& BuildSkinShopScreen() {
  platform::GameObject& root = vt::ViewRoot("SkinShopScreenView", kTransitionAnimationSeconds, false);
  auto& view = root.AddComponent<SkinShopScreenView>();
  AddSharedHeader(root, view);
  view.homeButton = &vt::ButtonIn(root, "HomeButton", {0.02F, 0.92F}, {0.18F, 1.0F}, "Home");
  view.prevButton = &vt::ButtonIn(root, "PrevButton", {0.02F, 0.45F}, {0.16F, 0.55F}, "<");
  view.nextButton = &vt::ButtonIn(root, "NextButton", {0.84F, 0.45F}, {0.98F, 0.55F}, ">");
  platform::GameObject& area = vt::Area(root, "BuyArea", {0.1F, 0.05F}, {0.9F, 0.3F});
  auto& buy = area.AddComponent<ShopBuyButtonView>();
  buy.itemNameText = &vt::TextIn(area, "SkinName", {0.0F, 0.7F}, {1.0F, 1.0F});
  buy.selectedObj = &vt::TextIn(area, "InUse", {0.0F, 0.5F}, {1.0F, 0.7F}, "In use").GetGameObject();
  buy.dailyRewardObj = &vt::TextIn(area, "DailyReward", {0.0F, 0.0F}, {1.0F, 0.45F}, "From the daily reward").GetGameObject();
  buy.selectButton = &vt::ButtonIn(area, "SelectButton", {0.25F, 0.0F}, {0.75F, 0.45F}, "Use");
  buy.buyButton = &vt::ButtonIn(area, "BuyButton", {0.25F, 0.0F}, {0.75F, 0.45F});
  buy.priceText = &vt::TextIn(buy.buyButton->GetGameObject(), "Price", {0, 0}, {1, 1});
  buy.priceText->SetRaycastTarget(false);
  buy.adsButton = &AdsButton(area, "AdsButton", {0.25F, 0.0F}, {0.75F, 0.45F}, "Watch an ad");
  view.shopBuyButtonView = &buy;
  return root;
}

// The burst around a cat that puts on a new skin or a new decoration.
platform::GameObject& UpgradeEffect() {
  platform::GameObject& root = platform::GameObject::CreateTemplate(std::string(VfxId::Upgrade));
  root.AddComponent<platform::ParticleSystem>().Main().duration = kUpgradeEffectSeconds;
  return root;
}

}  // namespace

void RegisterShopUIAssets(platform::AssetSystem& assets) {
  if (!assets.IsKnownKey(std::string(VfxId::Upgrade))) assets.RegisterObjectBuilder(std::string(VfxId::Upgrade), &UpgradeEffect);
  if (!assets.IsKnownKey("SkinShopScreenView")) assets.RegisterObjectBuilder("SkinShopScreenView", &BuildSkinShopScreen);
}

}  // namespace pellucor
