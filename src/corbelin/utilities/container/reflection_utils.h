#pragma once
// The family lookups and the record copy that installers and the player-data
// loader use.

#include <string_view>
#include <vector>

#include "corbelin/utilities/container/type_family.h"
#include "corbelin/utilities/user_data/i_local_data.h"

namespace corbelin {

class ReflectionUtils {
 public:
  // Every registered concrete class of T's family, in registration order;
  // with `sameAssembly`, only those of T's own module.
  template <class T>
  static std::vector<typename TypeFamily<T>::Member> GetAllDerivedTypes(bool sameAssembly) {
    std::vector<typename TypeFamily<T>::Member> members = TypeFamily<T>::Members();
    if (sameAssembly) {
      std::erase_if(members, [](const auto& m) { return m.module != ModuleOf<T>(); });
    }
    return members;
  }

  // Copies the values of one record into another of the same class; the
  // target instance (and whoever observes it) stays. Null arguments and
  // records of different classes throw.
  static void CopyTo(const ILocalData* from, ILocalData* to);
};

}  // namespace corbelin
