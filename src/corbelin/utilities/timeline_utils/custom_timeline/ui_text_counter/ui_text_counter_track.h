#pragma once
// The UI-text counter track: each clip counts a number from its start value
// to its end value over the clip, into the UI text label bound to the track,
// as its `format` writes it (composite formatting, the value as {0}, rounded
// to 3 decimals, halves to even). Progress is not clamped, so the last frames
// of a clip may pass the end value. After each write the clip's onUpdate
// listeners get the rounded value. A track bound to nothing, to a destroyed
// label or to another kind of object does nothing.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "corbelin/utilities/timeline_utils/custom_timeline/timeline_curve.h"
#include "corbelin/utilities/timeline_utils/custom_timeline/custom_track.h"
#include "platform/ui/text.h"

namespace corbelin {

// Listeners of one float, wired in content. Copies keep the listeners, so
// every behaviour made from a clip's template calls them.
class TextCounterEvent {
 public:
  void AddListener(std::function<void(float)> listener) { listeners_.push_back(std::move(listener)); }
  void RemoveAllListeners() { listeners_.clear(); }
  int ListenerCount() const { return static_cast<int>(listeners_.size()); }
  void Invoke(float value) const {
    const auto listeners = listeners_;
    for (const auto& listener : listeners) {
      if (listener) listener(value);
    }
  }

 private:
  std::vector<std::function<void(float)>> listeners_;
};

class UITextCounterBehaviour : public platform::PlayableBehaviour {
 public:
  float startValue = 0;
  float endValue = 0;
  TimelineCurve curveType = TimelineCurve::Linear;
  float curve = 0;
  // Unset fails every frame the clip is active (a content error, logged).
  std::optional<std::string> format;
  TextCounterEvent onUpdate;

  void ProcessFrame(platform::Playable playable, const platform::FrameData& info, platform::Object* playerData) override;
};

class UITextCounterClip : public CustomClip<UITextCounterBehaviour> {};

class UITextCounterMixerBehaviour : public platform::PlayableBehaviour {};

class UITextCounterTrack : public CustomTrack<UITextCounterMixerBehaviour> {
 public:
  using ClipType = UITextCounterClip;
  using BindingType = platform::Text;
  using CustomTrack::CustomTrack;
};

}  // namespace corbelin
