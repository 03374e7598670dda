#pragma once
// HalvaneFlyingAnimationController: the flying reward. A handful of icons
// burst out of the place a reward was earned and fly one after another to
// the counter that shows it. Every wait and tween runs on real time, so the
// animation plays while the game's time scale is 0. App-wide; main thread.

#include <memory>
#include <string>
#include <vector>

#include "corbelin/asset_library/i_game_assets.h"
#include "corbelin/object_pool/object_pool_extensions.h"
#include "corbelin/screenflow/screen_manager/i_screen_manager.h"
#include "corbelin/screenflow/ui_roots/root_ui_canvas.h"
#include "halvane/extension/halvane_extension.h"
#include "halvane/ui/halvane_flying_animation_view.h"
#include "platform/core/random.h"
#include "platform/di/inject.h"
#include "platform/physics/box_collider_2d.h"
#include "platform/tasks/frame_awaiters.h"
#include "platform/tasks/task.h"
#include "platform/tweens/tween_shortcuts.h"
#include "platform/ui/rect_transform.h"

namespace halvane {

class HalvaneFlyingAnimationController {
 public:
  using Inject = platform::Inject<corbelin::IScreenManager, corbelin::IGameAssets>;

  static constexpr const char* PrefabName = "HalvaneFlyingAnimationItem";

  HalvaneFlyingAnimationController(std::shared_ptr<corbelin::IScreenManager> screenManager,
                                   std::shared_ptr<corbelin::IGameAssets> gameAssets)
      : screenManager_(std::move(screenManager)), gameAssets_(std::move(gameAssets)) {}

  float FlyPunchTime = 0.5F;
  float DelayFlyTargetTimePerItem = 0.08F;
  int FlyPunchVibrator = 2;
  float FlyElasticPositionScale = 0.5F;

  // Icons of `prefabName` (the default icon when empty), between minAmount
  // (inclusive) and maxAmount (exclusive) of them, burst out of
  // `startPointRect` and each fly for `timeAnim` seconds to `target`, or to
  // the first TView on the UI canvas. Completes when the first icon has
  // arrived; nothing flies, and it completes at once, without a start or an
  // end. A failed icon load fails the task.
  template <class TView>
  platform::Task<> PlayAnimation(platform::ObjectRef<platform::RectTransform> startPointRect, int minAmount,
                                 int maxAmount, float timeAnim, platform::ObjectRef<platform::RectTransform> target = {},
                                 std::string prefabName = {}, float flyPunchPositionFactor = 1.0F) {
    static_assert(std::is_base_of_v<HalvaneFlyingAnimationView, TView>);
    std::optional<glm::vec3> end = EndPosition<TView>(target);
    return Play(startPointRect, minAmount, maxAmount, timeAnim, end, std::move(prefabName), flyPunchPositionFactor);
  }

  // Flies the icons to `endUiPos` one after another, `delayFlyingTime` apart,
  // each back to its pool when it lands.
  platform::Task<> DoFlyingItems(std::vector<platform::ObjectRef<platform::GameObject>> listItem, float delayFlyingTime,
                                 glm::vec3 endUiPos, float timeAnim);

  // A temporary object under the overlay root, the start rectangle's size,
  // at its world position, with a 2D box collider of that size.
  platform::BoxCollider2D& CreateTempBoxCollider(platform::RectTransform& startPointRect);

 private:
  template <class TView>
  std::optional<glm::vec3> EndPosition(const platform::ObjectRef<platform::RectTransform>& target) const {
    if (platform::RectTransform* given = target.Get()) return given->Position();
    corbelin::RootUICanvas* canvas = screenManager_->RootUICanvas().Get();
    if (!canvas) return std::nullopt;
    TView* view = canvas->GetGameObject().template GetComponentInChildren<TView>(false);
    if (!view) return std::nullopt;
    return view->TargetFlyingAnimation().Position();
  }

  platform::Task<> Play(platform::ObjectRef<platform::RectTransform> startPointRect, int minAmount, int maxAmount,
                        float timeAnim, std::optional<glm::vec3> end, std::string prefabName,
                        float flyPunchPositionFactor);
  platform::Transform* OverlayRoot() const;

  std::shared_ptr<corbelin::IScreenManager> screenManager_;
  std::shared_ptr<corbelin::IGameAssets> gameAssets_;
};

}  // namespace halvane
