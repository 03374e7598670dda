/*
 * Plays a star rating as a coroutine: it first puts every position back to unlit, then walks the
 * positions with a pause before each and tweens the lit star in. The lists are matched by index,
 * and the lit list sets how many positions are played.
 */
#include "halvane/ui/kit/halvane_star_rate_view.h"

#include "corbelin/screenflow/mvp/view_references.h"
#include "platform/tasks/frame_awaiters.h"
#include "platform/tweens/tween_shortcuts.h"

namespace halvane {

HalvaneStarRateView::HalvaneStarRateView(const HalvaneStarRateView& other)
    : Cloneable(other),
      StarOnList(other.StarOnList),
      StarOffList(other.StarOffList),
      timeAnimStar(other.timeAnimStar),
      timeDelay(other.timeDelay),
      copiedFrom_(&other.GetGameObject()) {}

void HalvaneStarRateView::Awake() {
  for (auto& star : StarOnList) star = corbelin::ReaimObjectFromSource(star, copiedFrom_.Get(), GetGameObject());
  for (auto& star : StarOffList) star = corbelin::ReaimObjectFromSource(star, copiedFrom_.Get(), GetGameObject());
}

platform::Task<> HalvaneStarRateView::SetStarRate(int rate) {
  const platform::ObjectRef<HalvaneStarRateView> self(this);
  // Lists and timings are copied up front, so the run keeps its pace and needs no member after a
  // wait.
  const std::vector<platform::ObjectRef<platform::GameObject>> lit = StarOnList;
  const std::vector<platform::ObjectRef<platform::GameObject>> unlit = StarOffList;
  const double delay = timeDelay;
  const double spin = timeAnimStar;
  for (const auto& star : lit) {
    if (platform::GameObject* on = star.Get()) {
      on->SetActive(false);
      on->GetTransform().SetLocalScale({0, 0, 0});
    }
  }
  for (const auto& star : unlit) {
    if (platform::GameObject* off = star.Get()) off->SetActive(true);
  }
  for (std::size_t i = 0; i < lit.size(); ++i) {
    co_await platform::Delay(delay);
    if (!self) co_return;
    // The index is cast to int so that a negative rate lights nothing; compared as unsigned it
    // would light all. With rate 2 and three positions, indexes 0 and 1 are lit and 2 stays unlit.
    const bool reached = static_cast<int>(i) < rate;
    if (platform::GameObject* on = lit[i].Get()) {
      on->SetActive(reached);
      // One whole turn added to the current rotation, so the star ends at the angle it started
      // from.
      platform::TweenLocalRotate(on->GetTransform(), {0, 0, -360}, spin, platform::RotateMode::Additive)
          .SetEase(platform::Ease::OutBack);
      platform::TweenScale(on->GetTransform(), 1.0F, spin).SetEase(platform::Ease::OutBack);
    }
    // The unlit list may be shorter than the lit one.
    if (i < unlit.size()) {
      if (platform::GameObject* off = unlit[i].Get()) off->SetActive(!reached);
    }
  }
}

}  // namespace halvane
