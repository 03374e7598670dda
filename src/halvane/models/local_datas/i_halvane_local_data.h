#pragma once
// Template player-data records and the controllers that own them.
//
// A template record names its owning data controller twice: statically, as
// `using Controller = ...;` (void for none), which the template's record
// registration uses to bind the record for injection into that controller
// only; and at run time through ControllerType(). The controller keeps the
// instance it was given and hands it out through
// `std::shared_ptr<Record> Record() const`; the player-data loader copies
// the stored values into that very instance (checked when the record is
// registered, so a controller without it does not compile).

#include <type_traits>

#include "corbelin/utilities/user_data/i_local_data.h"
#include "platform/di/type_name.h"

namespace halvane {

class IHalvaneLocalData {
 public:
  virtual ~IHalvaneLocalData() = default;
  // The data controller that owns the record; null when none.
  virtual platform::TypeId ControllerType() const = 0;
};

// Marker of the template's data controllers.
class IHalvaneControllerData {
 public:
  virtual ~IHalvaneControllerData() = default;
};

// Optional base of a record owned by TController (void: none). `Init()`
// stays empty unless the record overrides it. TController must be complete
// wherever the record is constructed.
template <class Derived, class TController>
class HalvaneLocalData : public corbelin::LocalData<Derived>, public IHalvaneLocalData {
 public:
  using Controller = TController;
  platform::TypeId ControllerType() const override {
    if constexpr (std::is_void_v<TController>) {
      return nullptr;
    } else {
      return platform::TypeIdOf<TController>();
    }
  }
};

}  // namespace halvane
