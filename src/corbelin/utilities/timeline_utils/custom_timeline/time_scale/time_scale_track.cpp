/*
 * Writes the clip's timeScale to the current frame loop on each processed frame and writes 1 when
 * the behaviour pauses; with no current loop, both writes do nothing.
 */
#include "corbelin/utilities/timeline_utils/custom_timeline/time_scale/time_scale_track.h"

#include "platform/loop/frame_loop.h"

namespace corbelin {

namespace {
void SetGlobalTimeScale(float scale) {
  if (platform::FrameLoop* loop = platform::FrameLoop::Current()) loop->SetTimeScale(scale);
}
}  // namespace

void TimeScaleBehaviour::ProcessFrame(platform::Playable, const platform::FrameData&, platform::Object*) {
  SetGlobalTimeScale(timeScale);
}

void TimeScaleBehaviour::OnBehaviourPause(platform::Playable, const platform::FrameData&) { SetGlobalTimeScale(1); }

}  // namespace corbelin
