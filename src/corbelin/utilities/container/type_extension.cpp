/*
 * Both walks climb the baseClass links from the given class until they match or reach null.
 */
#include "corbelin/utilities/container/type_extension.h"

#include <set>

namespace corbelin {

const void* TypeExtension::FindAttribute(const ClassInfo& info, platform::TypeId type) {
  for (const ClassInfo* level = &info; level != nullptr; level = level->baseClass) {
    const void* found = nullptr;
    // Counts distinct declared attributes, not views. Two attributes that share an AttributeBase,
    // instances 0 and 1, both match when that base is asked for, so the size is 2 and the lookup
    // throws.
    std::set<std::size_t> instances;
    for (const ClassInfo::AttributeView& view : level->attributes) {
      if (view.type != type || !instances.insert(view.instance).second) continue;
      found = view.value;
    }
    if (instances.size() > 1) {
      throw AmbiguousMatchError("Multiple custom attributes of the same type found on " + level->name + ".");
    }
    // Stopping here lets a nearer class's attribute hide those of its ancestors.
    if (found != nullptr) return found;
  }
  return nullptr;
}

bool TypeExtension::IsSubclassOfRawGeneric(const ClassInfo* toCheck, const void* baseType) {
  for (; toCheck != nullptr; toCheck = toCheck->baseClass) {
    // A class made from a declared template is compared by the template's identity, any other by
    // its own type id.
    const void* definition =
        toCheck->genericDefinition != nullptr ? toCheck->genericDefinition : static_cast<const void*>(toCheck->id);
    if (definition == baseType) return true;
  }
  return false;
}

}  // namespace corbelin
