#pragma once
// The red dot on a button that says something waits behind it. The badge
// system shows or hides `badge`; `badgeId` names the dot for registrations
// made before the view exists (list items, screens not opened yet).

#include <string>

#include "platform/scene/component.h"
#include "platform/scene/game_object.h"
#include "platform/scene/object.h"

namespace halvane {

class HalvaneBadgeNotifyView : public platform::Cloneable<HalvaneBadgeNotifyView> {
 public:
  platform::ObjectRef<platform::GameObject> badge;
  std::string badgeId;

  HalvaneBadgeNotifyView() = default;
  HalvaneBadgeNotifyView(const HalvaneBadgeNotifyView& other) = default;
};

}  // namespace halvane
