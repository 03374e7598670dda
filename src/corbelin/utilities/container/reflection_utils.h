#pragma once
// The family lookups and the record copy that installers and the player-data
// loader use. Classes are found in the explicit type families and their
// static metadata (ClassInfo), not by run-time reflection.

#include <string_view>
#include <vector>

#include "corbelin/utilities/container/class_info.h"
#include "corbelin/utilities/container/type_family.h"
#include "corbelin/utilities/extension/sequence.h"
#include "corbelin/utilities/user_data/i_local_data.h"

namespace corbelin {

class ReflectionUtils {
 public:
  // Every registered concrete class of T's family, in registration order;
  // with `sameAssembly`, only those of T's own module. Lazy: nothing is read
  // until a pass, and each pass reads the family as it stands then.
  template <class T>
  static Seq<typename TypeFamily<T>::Member> GetAllDerivedTypes(bool sameAssembly) {
    using Member = typename TypeFamily<T>::Member;
    return Seq<Member>(typename Seq<Member>::Opener([sameAssembly]() -> std::unique_ptr<IEnumerator<Member>> {
      std::vector<Member> members = TypeFamily<T>::Members();
      if (sameAssembly) std::erase_if(members, [](const Member& m) { return m.module != ModuleOf<T>(); });
      return Seq<Member>(std::move(members)).GetEnumerator();
    }));
  }

  // The concrete classes of T's family in T's own module only.
  template <class T>
  static Seq<typename TypeFamily<T>::Member> GetAllDriveType() {
    return GetAllDerivedTypes<T>(true);
  }

  // Every class known to the metadata registry (family members and classes
  // whose ClassInfo was asked for) of one module, in filing order.
  static std::vector<const ClassInfo*> GetTypesSafely(std::string_view module);

  // Copies the values of one record into another; the target instance (and
  // whoever observes it) stays. Between records of one class every value is
  // copied. Between different classes a record's fields are its stored
  // members: each source member goes to the target member of the same name
  // (case-sensitive) when its value fits there (same kind of value, and the
  // target reads it back); other target members keep their values. Null
  // arguments throw before anything is copied.
  static void CopyTo(const ILocalData* from, ILocalData* to);
};

}  // namespace corbelin
