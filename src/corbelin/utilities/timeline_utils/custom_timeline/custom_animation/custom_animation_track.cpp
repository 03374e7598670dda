/*
 * On each frame the mixer walks its inputs and starts the named animation of every clip with a
 * weight above zero, unless it is already playing.
 */
#include "corbelin/utilities/timeline_utils/custom_timeline/custom_animation/custom_animation_track.h"

namespace corbelin {

void CustomAnimationMixerBehaviour::ProcessFrame(platform::Playable playable, const platform::FrameData&,
                                                 platform::Object* playerData) {
  auto* animation = dynamic_cast<platform::Animation*>(playerData);
  // The cast gives null for an unbound track or another kind of object.
  if (animation == nullptr || !animation->IsAlive()) return;
  for (int i = 0; i < playable.GetInputCount(); ++i) {
    if (playable.GetInputWeight(i) <= 0) continue;
    const auto* clip = playable.GetInput(i).GetBehaviour<CustomAnimationBehaviour>();
    if (clip == nullptr) continue;
    animation->SetEnabled(true);
    for (platform::AnimationState& state : animation->States()) {
      // Without the IsPlaying test the time would be set back to startTime on every frame.
      if (state.name != clip->animationName || animation->IsPlaying(clip->animationName)) continue;
      state.time = clip->startTime;
      state.wrapMode = clip->wrapMode;
      if (clip->crossFade) {
        animation->CrossFade(clip->animationName, kCrossFadeSeconds, platform::PlayMode::StopAll);
      } else {
        animation->Play(clip->animationName, platform::PlayMode::StopAll);
      }
      // Looked up by name after the start, and skipped if there is no such state.
      if (platform::AnimationState* playing = animation->GetState(clip->animationName)) playing->speed = clip->speed;
    }
  }
}

}  // namespace corbelin
