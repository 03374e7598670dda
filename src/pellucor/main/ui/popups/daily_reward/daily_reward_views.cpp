/*
 * A copied view starts with references into the object it was copied from. On waking, after the
 * base class, each is moved to the matching part of the copy, with copiedFrom_ as the starting
 * point for the match.
 */
#include "pellucor/main/ui/popups/daily_reward/daily_reward_views.h"

#include "corbelin/screenflow/mvp/view_references.h"

namespace pellucor {

void DailyRewardPackView::Awake() {
  HalvaneDailyRewardPackView::Awake();
  // Recorded by the copy constructor; unset on a view that was not made by copying.
  const platform::GameObject* source = copiedFrom_.Get();
  platform::GameObject& self = GetGameObject();
  bgShadowImg = corbelin::ReaimFromSource(bgShadowImg, source, self);
  bgImg = corbelin::ReaimFromSource(bgImg, source, self);
  maskImg = corbelin::ReaimFromSource(maskImg, source, self);
  borderImg = corbelin::ReaimFromSource(borderImg, source, self);
  claimImg = corbelin::ReaimFromSource(claimImg, source, self);
}

void DailyRewardItemView::Awake() {
  HalvaneDailyRewardItemView::Awake();
  previewRawImg = corbelin::ReaimFromSource(previewRawImg, copiedFrom_.Get(), GetGameObject());
}

}  // namespace pellucor
