#pragma once
// Reading the attributes of an object's class, and walking a class's base
// chain comparing class templates, over the static class metadata
// (ClassInfo). An object's class is its run-time class when that is filed
// (every family member is), else the static type it is passed as.

#include <string>
#include <typeinfo>

#include "corbelin/utilities/container/class_info.h"
#include "corbelin/utilities/errors.h"

namespace corbelin {

// More than one attribute matches where one was asked for.
class AmbiguousMatchError : public std::logic_error {
 public:
  explicit AmbiguousMatchError(const std::string& message) : std::logic_error(message) {}
};

class TypeExtension {
 public:
  // The attribute of type T on the instance's class, the nearest class of
  // its base chain that declares one first; null when none declares one.
  // Two matching attributes on one class fail with AmbiguousMatchError.
  template <class T, class Instance>
  static const T* GetCustomAttribute(const Instance& instance) {
    const ClassInfo* info = ClassInfo::Find(typeid(instance));
    if (info == nullptr) info = &ClassInfo::Of<Instance>();
    return static_cast<const T*>(FindAttribute(*info, platform::TypeIdOf<T>()));
  }

  // Whether toCheck, or a class of its base chain, is `baseType` itself or
  // made from the class template `baseType` names (GenericOf<G>::Id()).
  static bool IsSubclassOfRawGeneric(const ClassInfo* toCheck, const void* baseType);
  template <template <class...> class G>
  static bool IsSubclassOfRawGeneric(const ClassInfo* toCheck) {
    return IsSubclassOfRawGeneric(toCheck, GenericOf<G>::Id());
  }
  template <class Base>
  static bool IsSubclassOfRawGeneric(const ClassInfo* toCheck) {
    return IsSubclassOfRawGeneric(toCheck, platform::TypeIdOf<Base>());
  }

 private:
  static const void* FindAttribute(const ClassInfo& info, platform::TypeId type);
};

}  // namespace corbelin
