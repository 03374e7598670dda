#pragma once
// The screen manager's own canvas group on a view's object, apart from the
// view's root group that the view and its presenter switch: it cuts off the
// touches of a view that is not the top of the screen stack (a screen or
// popup below a popup, a closed view parked under the hidden root), whatever
// the view's own group says. Alpha and interactable stay untouched.

#include "platform/ui/canvas_group.h"

namespace corbelin {

class ScreenInputGate : public platform::Cloneable<ScreenInputGate, platform::CanvasGroup> {};

}  // namespace corbelin
