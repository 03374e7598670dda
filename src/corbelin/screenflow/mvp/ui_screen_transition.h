#pragma once
// The intro and outro of a view, each a timeline player. While one of them
// plays (and lockInput is on) the UI event system that was current when the
// transition woke is switched off, so no touch reaches any UI. Only one
// animation is pending at a time: asking for another while one plays
// completes at once and leaves the running one alone.

#include "platform/reactive/subscription.h"
#include "platform/scene/game_object.h"
#include "platform/tasks/completion_source.h"
#include "platform/tasks/task.h"
#include "platform/timeline/playable_director.h"
#include "platform/ui/event_system.h"

#include <optional>

namespace corbelin {

class UIScreenTransition : public platform::Cloneable<UIScreenTransition> {
 public:
  UIScreenTransition() = default;
  // A copy keeps the settings and the players (re-aimed at the copy when it
  // wakes); nothing pending, nothing subscribed.
  UIScreenTransition(const UIScreenTransition& other);

  platform::PlayableDirector* IntroAnimation() const { return introAnimation_.Get(); }
  platform::PlayableDirector* OutroAnimation() const { return outroAnimation_.Get(); }
  // Set before the component wakes (as the view's template does).
  void SetIntroAnimation(platform::PlayableDirector* player) { introAnimation_ = player; }
  void SetOutroAnimation(platform::PlayableDirector* player) { outroAnimation_ = player; }
  bool LockInput() const { return lockInput_; }
  void SetLockInput(bool lockInput) { lockInput_ = lockInput; }
  // Given to both players when the transition wakes; real-time by default.
  platform::DirectorUpdateMode DirectorUpdateMode() const { return directorUpdateMode_; }
  void SetDirectorUpdateMode(platform::DirectorUpdateMode mode) { directorUpdateMode_ = mode; }

  platform::Task<> PlayIntroAnim() { return PlayAnim(introAnimation_.Get()); }
  platform::Task<> PlayOutroAnim() { return PlayAnim(outroAnimation_.Get()); }
  // Completed at once without a timeline or while another animation of this
  // transition is pending; otherwise locks input, starts `player` and
  // completes when it stops.
  platform::Task<> PlayAnim(platform::PlayableDirector* player);
  // A player stopped (at its end or by other code): the pending animation
  // completes and input comes back.
  void OnAnimComplete(platform::PlayableDirector* player);
  // Switches the captured event system on (true) or off; only with lockInput.
  void SetLookInput(bool value);

  // True while an animation of this transition is pending.
  bool IsAnimating() const { return animationTask_ && !animationTask_->IsDone(); }

 protected:
  void Awake() override;

 private:
  void Prepare(platform::ObjectRef<platform::PlayableDirector>& player, platform::Subscription& stopped,
               const char* warningPrefix);

  platform::ObjectRef<platform::PlayableDirector> introAnimation_;
  platform::ObjectRef<platform::PlayableDirector> outroAnimation_;
  bool lockInput_ = true;
  platform::DirectorUpdateMode directorUpdateMode_ = platform::DirectorUpdateMode::UnscaledGameTime;
  platform::ObjectRef<platform::EventSystem> eventSystem_;
  std::optional<platform::CompletionSource<>> animationTask_;
  platform::Subscription introStopped_;
  platform::Subscription outroStopped_;
};

}  // namespace corbelin
