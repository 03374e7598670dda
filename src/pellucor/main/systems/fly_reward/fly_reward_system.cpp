/*
 * Shows a drifting ad button on certain screens and pays coins for the ad. A ScreenShowSignal
 * leads to OnScreenShow, which either hides the button or starts ShowFlyReward; that draws, loads
 * the button through InitView on first use, places it off the left edge and starts PlayAnimation.
 * From then on each frame calls Fly and then CanReflect, which share flyDirection,
 * isOutRangeScreen and isReflected. Initialize must run first, since it makes the screen
 * subscription.
 */
#include "pellucor/main/systems/fly_reward/fly_reward_system.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "corbelin/asset_library/i_game_assets.h"
#include "corbelin/audio/i_audio_service.h"
#include "corbelin/screenflow/common_screen/view_template_builder.h"
#include "corbelin/screenflow/mvp/view_references.h"
#include "platform/assets/asset_system.h"
#include "corbelin/utilities/container/container_utils.h"
#include "platform/di/di_container.h"
#include "corbelin/screenflow/signals/screen_signals.h"
#include "halvane/scenes/game_flow/template_screen_wiring.h"
#include "halvane/models/controllers/halvane_inventory_data_controller.h"
#include "halvane/ui/halvane_ads_button.h"
#include "pellucor/blueprints/gameplay_misc_param_blueprint.h"
#include "pellucor/extensions/extension_methods.h"
#include "pellucor/extensions/static_value/static_value.h"
#include "pellucor/main/gameplay/home/home_screen_presenter.h"
#include "pellucor/main/gameplay/home_decoration/upgrade_home_decoration_screen_presenter.h"
#include "pellucor/main/gameplay/skin_shop/skin_shop_screen_presenter.h"
#include "pellucor/main/ui/overlay/root_ui_overlay_effect.h"
#include "pellucor/main/ui/screens/feed_the_cat/feed_the_cat_screen_presenter.h"
#include "platform/core/device.h"
#include "platform/core/random.h"
#include "platform/di/signal_bus.h"
#include "platform/loop/frame_loop.h"
#include "platform/reactive/frame_streams.h"
#include "platform/tweens/tween_shortcuts.h"
#include "platform/ui/rect_transform.h"

namespace pellucor {

// [SECTION] FlyRewardView

void RegisterFlyRewardAssets(platform::AssetSystem& assets) {
  // Makes a second registration harmless: the first builder stays.
  if (assets.IsKnownKey(FlyRewardSystem::FlyRewardId)) return;
  assets.RegisterObjectBuilder(FlyRewardSystem::FlyRewardId, []() -> platform::GameObject& {
    namespace vt = corbelin::view_template;
    platform::GameObject& root = platform::GameObject::CreateTemplate<platform::RectTransform>(FlyRewardSystem::FlyRewardId);
    vt::RectOf(root).SetSizeDelta({120.0F, 120.0F});
    auto& view = root.AddComponent<FlyRewardView>();
    platform::GameObject& button = vt::Area(root, "AdsButton", {0, 0}, {1, 1});
    button.AddComponent<platform::Image>();
    view.AdsButton = &button.AddComponent<halvane::HalvaneAdsButton>();
    // The label ignores raycasts, so a tap on the text reaches the button behind it.
    vt::TextIn(button, "Label", {0, 0}, {1, 1}, "+Coins").SetRaycastTarget(false);
    return root;
  });
}

// The copied AdsButton still refers to the source's button; copiedFrom_ is kept so that Awake can
// aim it at this copy's own.
FlyRewardView::FlyRewardView(const FlyRewardView& other)
    : Cloneable(other), AdsButton(other.AdsButton), copiedFrom_(&other.GetGameObject()) {}

void FlyRewardView::Awake() { AdsButton = corbelin::ReaimFromSource(AdsButton, copiedFrom_.Get(), GetGameObject()); }

// [SECTION] FlyRewardSystem

FlyRewardSystem::FlyRewardSystem(std::shared_ptr<corbelin::IGameAssets> gameAssets,
                                 std::shared_ptr<halvane::HalvaneAdServiceWrapper> adServiceWrapper,
                                 std::shared_ptr<RootUIOverlayEffect> rootUIOverlayEffect,
                                 std::shared_ptr<halvane::HalvaneInventoryDataController> inventoryDataController,
                                 std::shared_ptr<GameplayMiscParamBlueprint> miscParamBlueprint,
                                 std::shared_ptr<corbelin::ILogService> logService,
                                 std::shared_ptr<platform::SignalSink> signalBus)
    : gameAssets_(std::move(gameAssets)),
      adServiceWrapper_(std::move(adServiceWrapper)),
      rootUIOverlayEffect_(std::move(rootUIOverlayEffect)),
      inventoryDataController_(std::move(inventoryDataController)),
      miscParamBlueprint_(std::move(miscParamBlueprint)),
      logService_(std::move(logService)),
      signalBus_(std::move(signalBus)),
      screenShowFlyReward{typeid(FeedTheCatScreenPresenter), typeid(UpgradeHomeDecorationScreenPresenter),
                          typeid(HomeScreenPresenter), typeid(SkinShopScreenPresenter)} {}

// The frame callback captures this system, so it must end here.
FlyRewardSystem::~FlyRewardSystem() { flyDisposable.Dispose(); }

void FlyRewardSystem::Initialize() {
  screenShow_ = signalBus_->Subscribe<corbelin::ScreenShowSignal>(
      [this](const corbelin::ScreenShowSignal& signal) { OnScreenShow(signal); });
}

void FlyRewardSystem::OnScreenShow(const corbelin::ScreenShowSignal& obj) {
  // The match is on the presenter's exact run-time type, so a class derived from a listed one does
  // not count. A null presenter counts as unlisted and hides the button.
  const corbelin::IScreenPresenter* presenter = obj.ScreenPresenter.get();
  const bool listed = presenter && std::find(screenShowFlyReward.begin(), screenShowFlyReward.end(),
                                             std::type_index(typeid(*presenter))) != screenShowFlyReward.end();
  if (!listed) {
    DisableFlyReward();
    return;
  }
  // Going from one listed screen to another with the button up keeps it flying and makes no draw.
  // isDrawing_ stops a second draw from making a second button while the first is loading.
  if (!isShowing && !isDrawing_) platform::Forget(ShowFlyReward(true, false));
}

// `show` is used only when isRandomShow is false. A miss returns until the count reaches the
// limit: with MaxTimeFlyRewardShowMiss at 3, two misses in a row end here and the third goes on as
// if drawn.
platform::Task<> FlyRewardSystem::ShowFlyReward(bool isRandomShow, bool show) {
  const bool drawn = isRandomShow ? ExtensionMethods::RandomBoolean() : show;
  if (!drawn) {
    ++countTimeShowMiss;
    if (countTimeShowMiss != miscParamBlueprint_->MaxTimeFlyRewardShowMiss) co_return;
  }
  // Reset before the ad test, so a draw that gets this far restarts the count even when no ad is
  // ready.
  countTimeShowMiss = 0;
  if (!adServiceWrapper_->IsRewardedAdReady(std::string(RewardPlacement::FlyReward))) co_return;
  if (!view) {
    // Taken before the wait because the system may be gone when InitView fails; the handler may
    // then touch no member.
    const std::shared_ptr<const bool> alive = alive_.Token();
    isDrawing_ = true;
    try {
      co_await InitView();
    } catch (...) {
      if (*alive) isDrawing_ = false;
      throw;
    }
    isDrawing_ = false;
  }
  FlyRewardView* button = view.Get();
  platform::RectTransform* rect = viewRect.Get();
  if (!button || !rect) co_return;
  // The button starts beyond the left edge, where CanReflect reports a hit at once. This flag
  // holds back bounces until the button has been wholly on screen.
  isOutRangeScreen = true;
  isShowing = true;
  button->GetGameObject().SetActive(true);
  // Anywhere along the left edge where the whole button fits.
  const platform::Rect area = rect->GetRect();
  // A button taller than the screen gives 0 instead of a negative bound.
  const int highest = std::max(0, platform::Device::ScreenHeight() - static_cast<int>(area.height));
  const float y = static_cast<float>(platform::Random::Global().IntRange(0, highest + 1));
  rect->SetPosition({-area.width, y, 0.0F});
  // Up and to the right at 45 degrees, about 0.71 on each axis.
  flyDirection = glm::normalize(glm::vec2(1.0F, 1.0F));
  PlayAnimation();
}

// Makes the one button that later shows reuse. A template without a FlyRewardView throws, and view
// stays empty, so the next successful draw tries again.
platform::Task<> FlyRewardSystem::InitView() {
  const std::shared_ptr<const bool> alive = alive_.Token();
  platform::GameObject* prefab = co_await gameAssets_->LoadAssetAsync<platform::GameObject>(FlyRewardId, true, "");
  // Stops here if the system ended during the load, before any member is used.
  platform::ThrowIfEnded(alive, "FlyRewardSystem");
  FlyRewardView* source = prefab ? prefab->GetComponent<FlyRewardView>() : nullptr;
  if (!source) throw std::runtime_error(std::string("The template ") + FlyRewardId + " has no FlyRewardView");
  platform::GameObject& copy = platform::Instantiate(source->GetGameObject(), nullptr, true);
  if (platform::RectTransform* parent = rootUIOverlayEffect_->ShowVfx()) copy.GetTransform().SetParent(parent, true);
  view = copy.GetComponent<FlyRewardView>();
  if (halvane::HalvaneAdsButton* ads = view->AdsButton.Get()) {
    ads->OnViewReady(adServiceWrapper_);
    adsClick_ = ads->OnClick().Subscribe([this] { OnClickAdsButton(); });
  }
  // Stays null if the copy has no RectTransform; ShowFlyReward then returns without showing it.
  viewRect = dynamic_cast<platform::RectTransform*>(&copy.GetTransform());
}

void FlyRewardSystem::PlayAnimation() {
  flyDisposable = platform::EveryUpdate().Subscribe([this](const std::int64_t&) {
    Fly();
    glm::vec2 normal(0.0F);
    // CanReflect must be called first, since it sets the two flags tested after it.
    if (CanReflect(normal) && !isOutRangeScreen && isReflected) {
      // Mirrors the direction: (0.71, 0.71) at the right edge, normal (1, 0), becomes (-0.71,
      // 0.71).
      const glm::vec2 reflected = flyDirection - 2.0F * glm::dot(flyDirection, normal) * normal;
      const float length = glm::length(reflected);
      // In a corner the normal is (1, 1), longer than one, so the result is scaled back to length
      // one to keep the speed steady. A length near zero gives no direction rather than a division
      // by zero.
      flyDirection = length <= 0.00001F ? glm::vec2(0.0F) : reflected / length;
      isReflected = false;
    }
  });
}

void FlyRewardSystem::Fly() {
  platform::RectTransform* rect = viewRect.Get();
  const platform::FrameLoop* loop = platform::FrameLoop::Current();
  if (!rect || !loop) return;
  // FlyRewardSpeed divides, so a larger value is slower: it is the time taken to cover one screen
  // width. At width 1080 and value 5 the button moves 216 a second, or 4.32 in a frame of 0.02
  // seconds.
  const float speed = static_cast<float>(platform::Device::ScreenWidth()) / miscParamBlueprint_->FlyRewardSpeed;
  const glm::vec2 step = flyDirection * static_cast<float>(loop->Time().deltaTime) * speed;
  rect->SetPosition(rect->Position() + glm::vec3(step, 0.0F));
}

// Tells whether the button touches or crosses an edge, taking its position as its centre: 120 wide
// at x 1020 on a screen of 1080, its right side is at 1080 and counts. normalReflect is written
// only on true. Its sign does not matter, because the reflection uses it twice.
bool FlyRewardSystem::CanReflect(glm::vec2& normalReflect) {
  platform::RectTransform* rect = viewRect.Get();
  if (!rect) return false;
  const glm::vec3 at = rect->Position();
  const platform::Rect area = rect->GetRect();
  const float halfWidth = area.width / 2.0F;
  const float halfHeight = area.height / 2.0F;
  const auto width = static_cast<float>(platform::Device::ScreenWidth());
  const auto height = static_cast<float>(platform::Device::ScreenHeight());
  const bool horizontal = at.y - halfHeight <= 0.0F || at.y + halfHeight >= height;
  const bool vertical = at.x - halfWidth <= 0.0F || at.x + halfWidth >= width;
  if (horizontal || vertical) {
    normalReflect = glm::vec2(vertical ? 1.0F : 0.0F, horizontal ? 1.0F : 0.0F);
    isReflected = true;
    return true;
  }
  // Reached only when no edge is touched, so from here on bounces are allowed.
  isOutRangeScreen = false;
  return false;
}

void FlyRewardSystem::OnClickAdsButton() {
  std::shared_ptr<corbelin::IAudioService> audio =
      corbelin::ContainerUtils::GetCurrentContainer().TryResolve<corbelin::IAudioService>();
  // The click sound is optional; without an audio service the ad is still offered.
  if (audio) audio->PlaySound(std::string(SoundId::ClickButton), false, 1.0F, 1.0F);
  // The ad may close after the scene, and this system with it, has ended.
  adServiceWrapper_->ShowRewardedAd(std::string(RewardPlacement::FlyReward), [this, alive = alive_.Token()] {
    if (!*alive) return;
    AddCoin();
    DisableFlyReward();
  });
}

void FlyRewardSystem::AddCoin() {
  // Not awaited: the button is hidden without waiting for the coins to be added.
  platform::Forget(inventoryDataController_->AddCurrency(miscParamBlueprint_->FlyRewardAmount, "Coin", viewRect.Get(),
                                                         {}, 6, 10, 1.0F, 0.3F));
}

// Does nothing before the first button is made. The object is only deactivated, so the next show
// needs no load, and the count of misses is left as it is.
void FlyRewardSystem::DisableFlyReward() {
  FlyRewardView* button = view.Get();
  if (!button) return;
  isShowing = false;
  button->GetGameObject().SetActive(false);
  platform::KillTweens(button->GetGameObject());
  // Ends the frame updates; a hidden button would otherwise keep moving.
  flyDisposable.Dispose();
}

}  // namespace pellucor
