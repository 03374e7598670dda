/*
 * Switches one star object on with a growing tween, or off at once.
 */
#include "pellucor/main/ui/items/star_item.h"

#include "corbelin/screenflow/mvp/view_references.h"
#include "platform/tweens/tween_shortcuts.h"

namespace pellucor {

StarItem::StarItem(const StarItem& other) : Cloneable(other), star(other.star), copiedFrom_(&other.GetGameObject()) {}

void StarItem::Awake() {
  // Re-aimed before the hide below, which would otherwise act on the star of the object this one
  // was copied from.
  star = corbelin::ReaimObjectFromSource(star, copiedFrom_.Get(), GetGameObject());
  SetActiveStar(false, 0).Forget();
}

platform::Task<> StarItem::SetActiveStar(bool isActive, float duration) {
  const platform::ObjectRef<platform::GameObject> shown = star;
  if (!shown) co_return;
  if (!isActive) {
    shown->SetActive(false);
    // The show tween sets only its end value, 1, so this zero is where it starts.
    shown->GetTransform().SetLocalScale({0, 0, 0});
    co_return;
  }
  shown->SetActive(true);
  platform::Tween grow = platform::TweenScale(shown->GetTransform(), 1.0F, duration).SetEase(platform::Ease::OutBack);
  co_await grow.AwaitEnd();
}

}  // namespace pellucor
