/*
 * Entering the object calls the inherited OnPlaySfx; the event data is unused.
 */
#include "corbelin/screenflow/utilities/mech_pointer_event.h"

namespace corbelin {

void MechPointerEvent::OnPointerEnter(const platform::PointerEventData&) { OnPlaySfx(); }

}  // namespace corbelin
