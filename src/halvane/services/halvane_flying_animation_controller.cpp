/*
 * Spawns pooled icons at random points inside a start rectangle, gives each a punch tween, then
 * sends them one by one to an end position. Play loads the icon, measures the start area through a
 * temporary collider and hands the spawned icons to DoFlyingItems without awaiting it. Scene
 * objects can disappear while a coroutine waits, so they are held as ObjectRef and looked up again
 * after each wait.
 */
#include "halvane/services/halvane_flying_animation_controller.h"

#include <utility>

namespace halvane {

platform::Transform* HalvaneFlyingAnimationController::OverlayRoot() const {
  corbelin::RootUICanvas* canvas = screenManager_->RootUICanvas().Get();
  if (!canvas) return screenManager_->CurrentOverlayRoot();
  if (platform::Transform* overlay = canvas->RootUIOverlayTransform()) return overlay;
  return &canvas->GetTransform();
}

platform::BoxCollider2D& HalvaneFlyingAnimationController::CreateTempBoxCollider(
    platform::RectTransform& startPointRect) {
  platform::GameObject& temp = platform::GameObject::Create<platform::RectTransform>("TempFlyingStart");
  auto& rect = static_cast<platform::RectTransform&>(temp.GetTransform());
  rect.SetParent(OverlayRoot(), false);
  rect.SetLocalScale({1.0F, 1.0F, 1.0F});
  // Set after parenting, so that the overlay's own placement does not shift the copied position.
  rect.SetPosition(startPointRect.Position());
  const platform::Rect size = startPointRect.GetRect();
  rect.SetSizeDelta({size.width, size.height});
  auto& collider = temp.AddComponent<platform::BoxCollider2D>();
  collider.SetSize({size.width, size.height});
  return collider;
}

platform::Task<> HalvaneFlyingAnimationController::Play(platform::ObjectRef<platform::RectTransform> startPointRect,
                                                        int minAmount, int maxAmount, float timeAnim,
                                                        std::optional<glm::vec3> end, std::string prefabName,
                                                        float flyPunchPositionFactor) {
  if (!end || !startPointRect) co_return;
  const int count = platform::Random::Global().IntRange(minAmount, maxAmount);
  const std::string key = prefabName.empty() ? std::string(PrefabName) : prefabName;
  platform::GameObject* iconTemplate = co_await gameAssets_->LoadAssetAsync<platform::GameObject>(key, true, "");
  // The load may take several frames and the start can be destroyed meanwhile, so the reference is
  // resolved only now.
  platform::RectTransform* start = startPointRect.Get();
  if (!start || !iconTemplate) co_return;

  platform::BoxCollider2D& collider = CreateTempBoxCollider(*start);
  // The bounds are held by value, which lets the collider's object be destroyed once the icons are
  // placed.
  const platform::Bounds area = collider.GetBounds();
  platform::Transform* overlay = OverlayRoot();
  std::vector<platform::ObjectRef<platform::GameObject>> icons;
  for (int i = 0; i < count; ++i) {
    const glm::vec3 point = HalvaneExtension::RandomPointInBounds(area);
    platform::GameObject* icon = corbelin::ObjectPoolExtensions::Spawn(iconTemplate, overlay);
    // A failed spawn just means one icon fewer.
    if (!icon) continue;
    platform::Transform& transform = icon->GetTransform();
    transform.SetLocalScale({1.0F, 1.0F, 1.0F});
    transform.SetPosition(point);
    platform::TweenPunchPosition(transform, transform.Position() * flyPunchPositionFactor, FlyPunchTime,
                                 FlyPunchVibrator, FlyElasticPositionScale)
        .SetUpdate(true);
    icons.emplace_back(icon);
  }
  platform::Destroy(collider.GetGameObject());
  co_await platform::Delay(FlyPunchTime * 0.5, platform::TimeKind::Unscaled);
  DoFlyingItems(std::move(icons), DelayFlyTargetTimePerItem, *end, timeAnim).Forget();
  // Matches the first flight, which starts after one item delay: 0.08 s plus a timeAnim of 1 s
  // gives 1.08 s. Later icons may still be in the air when the task completes.
  co_await platform::Delay(DelayFlyTargetTimePerItem + timeAnim, platform::TimeKind::Unscaled);
}

// The delay precedes every icon, the first included, and flights are not awaited, so they overlap:
// three icons 0.08 s apart set off at about 0.08, 0.16 and 0.24 s. The task ends once the last one
// has set off.
platform::Task<> HalvaneFlyingAnimationController::DoFlyingItems(
    std::vector<platform::ObjectRef<platform::GameObject>> listItem, float delayFlyingTime, glm::vec3 endUiPos,
    float timeAnim) {
  for (const auto& item : listItem) {
    co_await platform::Delay(delayFlyingTime, platform::TimeKind::Unscaled);
    platform::GameObject* icon = item.Get();
    if (!icon) continue;
    platform::ObjectRef<platform::GameObject> landing = item;
    platform::TweenMove(icon->GetTransform(), endUiPos, timeAnim)
        .SetEase(platform::Ease::InBack)
        .SetUpdate(true)
        .OnComplete([landing] {
          if (landing) corbelin::ObjectPoolExtensions::Recycle(landing);
        });
  }
}

}  // namespace halvane
