#pragma once
// The screen side of the inventory controller's flying coins: the currency
// widgets on screen and the flight of icons to them. Bound by the UI layer
// (the flying-animation controller and the currency widgets); with nothing
// bound, no currency widget is on screen, so nothing flies.

#include <string>

#include "platform/scene/object.h"
#include "platform/tasks/task.h"
#include "platform/ui/rect_transform.h"

namespace halvane {

class ICurrencyFlyingAnimation {
 public:
  virtual ~ICurrencyFlyingAnimation() = default;

  // True when an active currency widget of `currencyId` lies under the
  // current root UI canvas.
  virtual bool HasCurrencyView(const std::string& currencyId) = 0;
  // Flies a random count (minAmount inclusive, maxAmount exclusive) of
  // pooled `flyingObject` icons from random points of `start` to the icon of
  // the first such widget, punched out by `punchFactor` first, in `seconds`;
  // completes when they have arrived.
  virtual platform::Task<> FlyToCurrencyView(platform::ObjectRef<platform::RectTransform> start,
                                             const std::string& currencyId, const std::string& flyingObject,
                                             int minAmount, int maxAmount, float seconds, float punchFactor) = 0;
};

}  // namespace halvane
