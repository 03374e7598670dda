/*
 * Plays a view's intro and outro timelines as awaitable tasks and locks UI input meanwhile. Waking
 * prepares the players and subscribes to their stop event; PlayAnim then creates one pending
 * completion source, which that event resolves. Both animations share this source, so they never
 * overlap.
 */
#include "corbelin/screenflow/mvp/ui_screen_transition.h"

#include <string>

#include "corbelin/screenflow/mvp/view_references.h"
#include "platform/core/log_console.h"

namespace corbelin {

UIScreenTransition::UIScreenTransition(const UIScreenTransition& other)
    : Cloneable(other),
      introAnimation_(other.introAnimation_),
      outroAnimation_(other.outroAnimation_),
      lockInput_(other.lockInput_),
      directorUpdateMode_(other.directorUpdateMode_) {}

void UIScreenTransition::Awake() {
  eventSystem_ = platform::EventSystem::Current();
  introAnimation_ = ReaimAtCopy(introAnimation_, GetGameObject());
  outroAnimation_ = ReaimAtCopy(outroAnimation_, GetGameObject());
  Prepare(introAnimation_, introStopped_, "Intro Animation for ");
  // One player may serve as both intro and outro; a second Prepare would subscribe twice and run
  // OnAnimComplete twice per stop.
  if (outroAnimation_ == introAnimation_ && introAnimation_) {
    if (outroAnimation_->HasAsset()) outroAnimation_->SetTimeUpdateMode(directorUpdateMode_);
  } else {
    Prepare(outroAnimation_, outroStopped_, "Outro animation for ");
  }
}

void UIScreenTransition::Prepare(platform::ObjectRef<platform::PlayableDirector>& player,
                                 platform::Subscription& stopped, const char* warningPrefix) {
  platform::PlayableDirector* director = player.Get();
  if (director) director->SetTimeUpdateMode(directorUpdateMode_);
  if (!director || !director->HasAsset()) {
    platform::LogConsole::Instance().Warning(std::string(warningPrefix) + GetGameObject().Name() +
                                             " is not available");
    return;
  }
  director->SetPlayOnAwake(false);
  // A player that woke before this component may have started on its own.
  if (director->State() != platform::PlayState::Stopped) director->Stop();
  // Subscribed after the Stop above, so a stop raised there does not reach OnAnimComplete.
  stopped = director->Stopped().Subscribe([this](platform::PlayableDirector* which) { OnAnimComplete(which); });
}

platform::Task<> UIScreenTransition::PlayAnim(platform::PlayableDirector* player) {
  if (!player || !player->HasAsset()) return platform::Task<>::Completed();
  // An outro requested mid-intro completes here, so BaseView::Close goes on to hide the view
  // without waiting.
  if (IsAnimating()) return platform::Task<>::Completed();
  // The source and its task exist before Play, so a stop raised during Play still completes the
  // task returned.
  animationTask_.emplace();
  platform::Task<> task = animationTask_->GetTask();
  SetLookInput(false);
  player->Play();
  return task;
}

void UIScreenTransition::OnAnimComplete(platform::PlayableDirector*) {
  // Empty until the first PlayAnim; a stop with nothing pending still switches input back on.
  if (animationTask_) animationTask_->TrySetResult();
  SetLookInput(true);
}

void UIScreenTransition::SetLookInput(bool value) {
  if (!lockInput_) return;
  if (platform::EventSystem* events = eventSystem_.Get()) events->SetEnabled(value);
}

}  // namespace corbelin
