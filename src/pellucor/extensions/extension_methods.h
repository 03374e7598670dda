#pragma once
// The game's static toolbox for the main scene.

#include <string>

#include "pellucor/extensions/addressable_id_attribute.h"
#include "platform/di/type_name.h"

namespace pellucor {

struct TransitionType;

class ExtensionMethods {
 public:
  // [SECTION] Asset keys of classes

  // The AddressableIdAttribute that T declares; T is the object's run-time
  // class. A class without one throws std::logic_error
  // "Object: <class> can't contained AddressableIdAttribute".
  template <class T>
  static const AddressableIdAttribute& GetAddressableId(const T&) {
    return RequireAddressableId(AddressableIdOf<T>(), platform::FullTypeName(typeid(T)));
  }
  // The same for a transition presenter class known by its descriptor.
  static const AddressableIdAttribute& GetAddressableId(const TransitionType& type);

 private:
  static const AddressableIdAttribute& RequireAddressableId(const AddressableIdAttribute* attribute,
                                                            const std::string& className);
};

}  // namespace pellucor
