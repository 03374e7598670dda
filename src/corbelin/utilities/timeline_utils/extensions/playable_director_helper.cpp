/*
 * Update steps a player in manual mode by a scaled frame time, then hands the resulting time to
 * the listeners, so they see the moved time. Listeners sit in two lists, of which Update reads
 * onUpdate alone. Awake looks the player up on the same object, and PlayableDirector does so
 * earlier if a setter needs it first.
 */
#include "corbelin/utilities/timeline_utils/extensions/playable_director_helper.h"

#include <algorithm>
#include <cmath>

#include "platform/loop/frame_loop.h"

namespace corbelin {

PlayableDirectorHelper::UpdateListener PlayableDirectorHelper::MakeListener(std::function<void(double)> callback) {
  return std::make_shared<const std::function<void(double)>>(std::move(callback));
}

PlayableDirectorHelper::PlayableDirectorHelper(const PlayableDirectorHelper& other)
    : Cloneable(other), timeScale(other.timeScale), startTime(other.startTime), endTime(other.endTime) {}

void PlayableDirectorHelper::AddOnUpdate(UpdateListener listener) {
  if (!listener) return;
  onUpdate.push_back(listener);
  registeredActions.push_back(std::move(listener));
}

void PlayableDirectorHelper::RemoveOnUpdate(const UpdateListener& listener) {
  // A chain drops the last occurrence; the list drops the first.
  if (auto it = std::find(onUpdate.rbegin(), onUpdate.rend(), listener); it != onUpdate.rend()) {
    // The base of a reverse iterator lies one element past its match, hence the extra step: from
    // A, B, A the last A goes and A, B stays.
    onUpdate.erase(std::next(it).base());
  }
  if (auto it = std::find(registeredActions.begin(), registeredActions.end(), listener);
      it != registeredActions.end()) {
    registeredActions.erase(it);
  }
}

void PlayableDirectorHelper::SetTimeScale(float value) {
  timeScale = value;
  if (std::fabs(value - 1.0F) > 0.001F) {
    if (platform::PlayableDirector* director = PlayableDirector()) {
      director->SetTimeUpdateMode(platform::DirectorUpdateMode::Manual);
    }
  }
}

platform::PlayableDirector* PlayableDirectorHelper::PlayableDirector() const {
  if (!playableDirector) playableDirector = GetComponent<platform::PlayableDirector>();
  return playableDirector.Get();
}

void PlayableDirectorHelper::Awake() { playableDirector = GetComponent<platform::PlayableDirector>(); }

void PlayableDirectorHelper::Update() {
  platform::PlayableDirector* director = playableDirector.Get();
  if (director == nullptr) return;
  if (director->TimeUpdateMode() == platform::DirectorUpdateMode::Manual) {
    const platform::FrameLoop* loop = platform::FrameLoop::Current();
    // Without a frame loop the step is zero and the player is evaluated where it stands. A 0.02 s
    // frame at scale 0.5 moves it by 0.01 s.
    const float frameTime = loop ? static_cast<float>(loop->Time().deltaTime) : 0.0F;
    const float step = frameTime * timeScale;
    director->SetTime(director->Time() + static_cast<double>(step));
    director->Evaluate();
  }
  if (onUpdate.empty()) return;
  const double time = director->Time();
  // Because of the copy, a listener removed during this pass is still called in it, and one added
  // waits for the next frame.
  const auto chain = onUpdate;  // a listener may remove itself
  for (const UpdateListener& listener : chain) {
    if (listener && *listener) (*listener)(time);
  }
}

}  // namespace corbelin
