#pragma once
// Plays its sound when the pointer enters the object.

#include "corbelin/screenflow/utilities/base_mech_sfx.h"
#include "platform/ui/pointer_handlers.h"

namespace corbelin {

class MechPointerEvent : public platform::Cloneable<MechPointerEvent, BaseMechSFX>,
                         public platform::IPointerEnterHandler {
 public:
  void OnPointerEnter(const platform::PointerEventData& eventData) override;
};

}  // namespace corbelin
