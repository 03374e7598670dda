/*
 * Gives both marker classes one shared id, so receivers tell them apart by class instead.
 */
#include "pellucor/main/ui/transition/timeline/transition_markers.h"

namespace pellucor {
namespace {

const std::string kEmptyId;

}  // namespace

const std::string& TransitionMarker::NotificationId() const { return kEmptyId; }

const std::string& HideTransitionMaker::NotificationId() const { return kEmptyId; }

}  // namespace pellucor
