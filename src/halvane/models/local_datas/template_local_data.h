#pragma once
// The template's player-data record classes and data controllers, listed
// once, and the two binding steps of the template's player-data
// installation.

#include "corbelin/utilities/log/i_log_service.h"
#include "platform/di/fwd.h"

namespace halvane {

// Adds the template's record classes to the record family (in load order),
// their owners to LocalDataOwners and the template's data controllers to
// DataControllerFamily. Runs once before the container is built; idempotent.
void RegisterTemplateLocalData();

// Binds every class of the record family to one fresh instance: a template
// record only for injection into its controller (a template record without
// controller, after an error line, and every other record for everyone).
// Then binds UserDataManager to itself, one instance, on first request.
void BindLocalDataRecords(platform::DiContainer& container, corbelin::ILogService& log);

// Binds every listed data controller with its interfaces, one instance each.
void BindDataControllers(platform::DiContainer& container);

}  // namespace halvane
