#include "platform/timeline/playable_director.h"

#include <algorithm>
#include <cmath>

#include "platform/loop/frame_loop.h"
#include "platform/scene/scene_manager.h"

namespace platform {

PlayableDirector::PlayableDirector(const PlayableDirector& other)
    : Cloneable(other),
      asset_(other.asset_),
      playOnAwake_(other.playOnAwake_),
      updateMode_(other.updateMode_),
      wrapMode_(other.wrapMode_) {}

void PlayableDirector::SetPlayableAsset(std::shared_ptr<const TimelineAsset> asset) {
  if (state_ != PlayState::Stopped) StopAndReport();
  asset_ = std::move(asset);
}

void PlayableDirector::Awake() {
  if (SceneManager* manager = SceneManager::Current()) loop_ = &manager->Loop();
  if (playOnAwake_) Play();
}

void PlayableDirector::Play() {
  if (!asset_) return;
  if (state_ == PlayState::Playing) return;
  const bool fresh = state_ == PlayState::Stopped;
  state_ = PlayState::Playing;
  playFrame_ = loop_ && loop_->InFrame() ? loop_->Time().frameCount : -1;
  if (fresh) {
    time_ = 0;
    played_.OnNext(this);
  }
}

void PlayableDirector::Pause() {
  if (state_ == PlayState::Playing) state_ = PlayState::Paused;
}

void PlayableDirector::Resume() {
  if (state_ == PlayState::Paused) Play();
}

void PlayableDirector::Stop() {
  if (state_ != PlayState::Stopped) StopAndReport();
}

void PlayableDirector::StopAndReport() {
  state_ = PlayState::Stopped;
  time_ = 0;
  stopped_.OnNext(this);
}

void PlayableDirector::SetTime(double seconds) {
  const double duration = Duration();
  time_ = std::clamp(std::isnan(seconds) ? 0.0 : seconds, 0.0, duration);
  if (state_ == PlayState::Playing && time_ >= duration) Advance(0);
}

void PlayableDirector::Update() {
  if (state_ != PlayState::Playing || !loop_ || updateMode_ == DirectorUpdateMode::Manual) return;
  const FrameTime& frame = loop_->Time();
  if (frame.frameCount == playFrame_) return;  // started during this frame
  Advance(updateMode_ == DirectorUpdateMode::UnscaledGameTime ? frame.unscaledDeltaTime
                                                                : frame.deltaTime);
}

void PlayableDirector::Advance(double delta) {
  const double duration = Duration();
  time_ += delta;
  if (time_ < duration) return;
  switch (wrapMode_) {
    case DirectorWrapMode::None:
      StopAndReport();
      break;
    case DirectorWrapMode::Hold:
      time_ = duration;
      break;
    case DirectorWrapMode::Loop:
      time_ = duration > 0 ? std::fmod(time_, duration) : 0;
      break;
  }
}

void PlayableDirector::OnDisable() {
  if (state_ != PlayState::Stopped) StopAndReport();
}

}  // namespace platform
