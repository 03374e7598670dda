#include "halvane/ui/effects/halvane_animation_helper.h"

#include "platform/scene/game_object.h"
#include "platform/tasks/frame_awaiters.h"
#include "platform/tweens/tween_shortcuts.h"

namespace halvane {

namespace {

void SetScale(platform::GameObject* object, float scale) {
  if (object) object->GetTransform().SetLocalScale(glm::vec3(scale));
}

}  // namespace

HalvaneAnimationHelper::~HalvaneAnimationHelper() {
  KillTweens();
  if (cancellationTokenSource) cancellationTokenSource->Cancel();
}

void HalvaneAnimationHelper::KillTweens() {
  for (platform::Tween& tween : tweens) tween.Kill(false);
  tweens.clear();
}

void HalvaneAnimationHelper::ScaleTo(const ObjectHandle& target, float scale) {
  platform::GameObject* object = target.Get();
  if (!object) return;
  const platform::Ease ease = scale == 0.0F ? platform::Ease::InBack : platform::Ease::OutBack;
  tweens.push_back(platform::TweenScale(object->GetTransform(), scale, kScaleSeconds).SetEase(ease));
}

void HalvaneAnimationHelper::SetActiveFreeObject(platform::GameObject& watchAdButton,
                                                 platform::GameObject& noThankButton,
                                                 platform::GameObject& freeObject, bool isActive, bool force) {
  KillTweens();
  if (cancellationTokenSource) cancellationTokenSource->Cancel();
  cancellationTokenSource = std::make_unique<platform::CancellationTokenSource>();
  platform::Task<> reveal = Reveal(ObjectHandle(watchAdButton), ObjectHandle(noThankButton), ObjectHandle(freeObject),
                                   isActive, force, cancellationTokenSource->Token());
  platform::Forget(reveal);
}

platform::Task<> HalvaneAnimationHelper::Reveal(ObjectHandle watchAd, ObjectHandle noThanks, ObjectHandle free,
                                                bool isActive, bool force, platform::CancellationToken token) {
  // The helper outlives its reveals (it is app-wide), and a newer call or
  // the destructor cancels the token before this coroutine touches it again.
  try {
    if (force && isActive) {
      SetScale(watchAd.Get(), 0.0F);
      SetScale(free.Get(), 1.0F);
      SetScale(noThanks.Get(), 0.0F);
    } else if (force) {
      SetScale(watchAd.Get(), 1.0F);
      SetScale(free.Get(), 0.0F);
      SetScale(noThanks.Get(), 0.0F);
      co_await platform::Delay(kNoThanksDelaySeconds, platform::TimeKind::Scaled, token);
      ScaleTo(noThanks, 1.0F);
    } else if (isActive) {
      ScaleTo(watchAd, 0.0F);
      ScaleTo(noThanks, 0.0F);
      co_await platform::Delay(kScaleSeconds, platform::TimeKind::Scaled, token);
      ScaleTo(free, 1.0F);
    } else {
      ScaleTo(free, 0.0F);
      co_await platform::Delay(kScaleSeconds, platform::TimeKind::Scaled, token);
      ScaleTo(watchAd, 1.0F);
      co_await platform::Delay(kNoThanksDelaySeconds, platform::TimeKind::Scaled, token);
      ScaleTo(noThanks, 1.0F);
    }
  } catch (const platform::OperationCanceledError&) {
    // Taken over by a newer reveal.
  }
}

}  // namespace halvane
