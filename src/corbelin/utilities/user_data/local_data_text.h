#pragma once
// The text stored for a record: its ToJson().dump(), or the same text written
// straight from the record's members by a writer its class registered (large
// records saved often, where building the JSON document first costs most).

#include <string>
#include <typeindex>

#include "corbelin/utilities/user_data/i_local_data.h"

namespace corbelin {

using LocalDataTextWriter = std::string (*)(const ILocalData& record);

// Registers the writer of the records of class `type`; it must give exactly
// ToJson().dump() of the record. Safe to call more than once.
void RegisterLocalDataText(std::type_index type, LocalDataTextWriter writer);

// The stored text of `record`.
std::string LocalDataText(const ILocalData& record);

}  // namespace corbelin
