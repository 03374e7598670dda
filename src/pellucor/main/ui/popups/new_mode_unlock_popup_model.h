#pragma once
// What the new-mode popup announces: the feature, what its play and next
// buttons do (none: close the popup) and whether a medium-rectangle ad shows.

#include <functional>
#include <utility>

#include "pellucor/main/systems/feature_unlock/feature_type.h"

namespace pellucor {

struct NewModeUnlockPopupModel {
  NewModeUnlockPopupModel(pellucor::FeatureType featureType, std::function<void()> play, std::function<void()> next,
                          bool showMREC)
      : FeatureType(featureType), Play(std::move(play)), Next(std::move(next)), ShowMREC(showMREC) {}

  pellucor::FeatureType FeatureType;
  std::function<void()> Play;
  std::function<void()> Next;
  bool ShowMREC;
};

}  // namespace pellucor
