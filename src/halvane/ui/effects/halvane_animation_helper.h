#pragma once
// The reveal of a reward screen's choice between watching an ad and taking
// the free offer: the watch-ad button, the free object and the no-thanks
// button scale in and out, the no-thanks button last. A new call always
// takes over: the earlier reveal's tweens are killed and its waits end
// quietly.

#include <memory>
#include <vector>

#include "platform/scene/object.h"
#include "platform/tasks/cancellation.h"
#include "platform/tasks/task.h"
#include "platform/tweens/tween.h"

namespace platform {
class GameObject;
}

namespace halvane {

class HalvaneAnimationHelper {
 public:
  static constexpr double kNoThanksDelaySeconds = 2.0;
  static constexpr double kScaleSeconds = 0.5;

  HalvaneAnimationHelper() = default;
  ~HalvaneAnimationHelper();
  HalvaneAnimationHelper(const HalvaneAnimationHelper&) = delete;
  HalvaneAnimationHelper& operator=(const HalvaneAnimationHelper&) = delete;

  // Returns at once; the reveal plays on later frames.
  void SetActiveFreeObject(platform::GameObject& watchAdButton, platform::GameObject& noThankButton,
                           platform::GameObject& freeObject, bool isActive, bool force);

 private:
  using ObjectHandle = platform::ObjectRef<platform::GameObject>;
  platform::Task<> Reveal(ObjectHandle watchAd, ObjectHandle noThanks, ObjectHandle free, bool isActive, bool force,
                          platform::CancellationToken token);
  void ScaleTo(const ObjectHandle& target, float scale);
  void KillTweens();

  std::vector<platform::Tween> tweens;
  std::unique_ptr<platform::CancellationTokenSource> cancellationTokenSource;
};

}  // namespace halvane
