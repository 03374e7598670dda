/*
 * Builds the header objects on a view's template and stores references to them in the view's
 * fields. The life-stat header starts with the shared one and adds its own band beside it, using
 * one builder for both bars. Rectangles are given as minimum and maximum fractions of the parent,
 * so nested ones multiply. The stored references point into the template, and each view re-aims
 * them when its copy wakes.
 */
#include "pellucor/main/ui/base/header_view_templates.h"

#include "corbelin/screenflow/common_screen/view_template_builder.h"
#include "pellucor/main/ui/fly_target/life_stat_fly_targets.h"

namespace pellucor {

namespace vt = corbelin::view_template;

halvane::HalvaneCurrencyView& AddCurrencyView(platform::GameObject& coins) {
  auto& currency = coins.AddComponent<halvane::HalvaneCurrencyView>();
  currency.CurrencyIcon = &vt::PictureIn(coins, "CoinIcon", {0.0F, 0.0F}, {0.3F, 1.0F}, "icon_coin").GetGameObject();
  currency.currencyValueText = &vt::TextIn(coins, "CoinValue", {0.32F, 0.0F}, {1.0F, 1.0F}, "0");
  // The icon doubles as the fly target, so it has to be assigned before this line reads it.
  currency.targetFlyingAnimation = &currency.CurrencyIcon->GetTransform();
  return currency;
}

void AddSharedHeader(platform::GameObject& root, PellucorBaseScreenView& view) {
  platform::GameObject& header = vt::Area(root, "Header", {0.0F, 0.92F}, {1.0F, 1.0F});
  view.settingButton = &vt::ButtonIn(header, "SettingButton", {0.86F, 0.1F}, {0.98F, 0.9F}, "Settings");
  // The counter ends at 0.84 of the header's width, just short of the settings button's start at
  // 0.86.
  view.currencyView = &AddCurrencyView(vt::Area(header, "CoinCounter", {0.55F, 0.1F}, {0.84F, 0.9F}));
}

namespace {

// A bar in its frame, filled with `fill` as far as its slider's value.
TovrellePointItemView& LifeBar(platform::GameObject& parent, const std::string& name, glm::vec2 min, glm::vec2 max,
                               const std::string& fill) {
  platform::GameObject& object = vt::Area(parent, name, min, max);
  auto& bar = object.AddComponent<TovrellePointItemView>();
  platform::GameObject& sliderObject = vt::Area(object, "Slider", {0.0F, 0.0F}, {1.0F, 1.0F});
  vt::PictureIn(sliderObject, "Frame", {0.0F, 0.0F}, {1.0F, 1.0F}, "bar_frame", false);
  vt::PictureIn(sliderObject, "Fill", {0.0F, 0.0F}, {1.0F, 1.0F}, fill, false);
  bar.lifePointSlider = &sliderObject.AddComponent<platform::Slider>();
  // The button covers the bar's full rectangle, the same area as the slider.
  bar.claimEndingButton = &vt::ButtonIn(object, "ClaimEndingButton", {0.0F, 0.0F}, {1.0F, 1.0F}, "Claim ending");
  return bar;
}

}  // namespace

void AddLifeStatHeader(platform::GameObject& root, TovrelleStatScreenView& view) {
  AddSharedHeader(root, view);
  // Its upper edge, 0.92, is the shared header's lower edge, so changing one means changing the
  // other. The heaven bar's 0.3 to 0.5 of this 0.12 band comes to 0.836 to 0.86 of the root.
  platform::GameObject& stats = vt::Area(root, "LifeStatHeader", {0.0F, 0.8F}, {1.0F, 0.92F});
  platform::GameObject& portrait = vt::Area(stats, "CatPortrait", {0.02F, 0.05F}, {0.2F, 0.95F});
  auto& portraitView = portrait.AddComponent<CatPortraitView>();
  portraitView.avatarImage = &vt::ImageIn(portrait, "Avatar", {0.0F, 0.0F}, {1.0F, 1.0F});
  view.catPortraitImage = &portraitView;
  platform::Text& age = vt::TextIn(stats, "AgeText", {0.22F, 0.55F}, {0.6F, 0.95F});
  age.GetGameObject().AddComponent<AgeTextFlyingAnimationView>();
  view.ageText = &age;
  TovrellePointItemView& heaven = LifeBar(stats, "HeavenLifePoint", {0.22F, 0.3F}, {0.98F, 0.5F}, "bar_fill_heaven");
  // Both bars come from the same builder; the component type added here is what marks this one as
  // the heaven target.
  heaven.GetGameObject().AddComponent<HeavenLifeStatFlyingAnimationView>();
  view.heavenLifePointItem = &heaven;
  TovrellePointItemView& hell = LifeBar(stats, "HellLifePoint", {0.22F, 0.05F}, {0.98F, 0.25F}, "bar_fill_hell");
  hell.GetGameObject().AddComponent<HellLifeStatFlyingAnimationView>();
  view.hellLifePointItem = &hell;
  // Placed under the root, not the stat band, so it is the middle tenth of the whole view.
  view.spawnVfxTransform = &vt::RectOf(vt::Area(root, "SpawnVfx", {0.45F, 0.45F}, {0.55F, 0.55F}));
}

}  // namespace pellucor
