#pragma once
// Timeline markers that show and hide the text curtain: a TransitionMarker
// shows it with its own title and content (as given, not localized), a
// HideTransitionMaker hides the current transition. Authors put them on a
// TransitionTracker, whose bound object carries a TransitionReceiver.

#include <memory>
#include <string>
#include <utility>

#include "pellucor/main/ui/transition/text_transition_model.h"
#include "platform/timeline/marker.h"
#include "platform/timeline/timeline_asset.h"

namespace pellucor {

class TransitionMarker : public platform::Marker, public platform::INotification {
 public:
  explicit TransitionMarker(double markerTime = 0, TextTransitionModel transitionModel = {})
      : Marker(markerTime), model(std::move(transitionModel)) {}

  const TextTransitionModel& Model() const { return model; }
  const std::string& NotificationId() const override;

  TextTransitionModel model;
};

class HideTransitionMaker : public platform::Marker, public platform::INotification {
 public:
  explicit HideTransitionMaker(double markerTime = 0) : Marker(markerTime) {}
  const std::string& NotificationId() const override;
};

// The track the transition markers live on; bind a TransitionReceiver's
// object to it.
class TransitionTracker : public platform::TrackAsset {
 public:
  using TrackAsset::TrackAsset;
};

}  // namespace pellucor
