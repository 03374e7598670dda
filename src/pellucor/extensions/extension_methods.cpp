#include "pellucor/extensions/extension_methods.h"

#include <stdexcept>

#include "pellucor/main/ui/transition/i_transition_manager.h"

namespace pellucor {

const AddressableIdAttribute& ExtensionMethods::GetAddressableId(const TransitionType& type) {
  return RequireAddressableId(type.addressableId, type.fullName);
}

const AddressableIdAttribute& ExtensionMethods::RequireAddressableId(const AddressableIdAttribute* attribute,
                                                                     const std::string& className) {
  if (!attribute) throw std::logic_error("Object: " + className + " can't contained AddressableIdAttribute");
  return *attribute;
}

}  // namespace pellucor
