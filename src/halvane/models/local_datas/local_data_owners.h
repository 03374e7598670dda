#pragma once
// Which data controller owns each template record, and how the container
// hands a record to its owner alone. Filled by the registration of the
// record classes (RegisterTemplateLocalData and the game's own list); a
// record class without `using Controller` is no template record and is not
// listed here.

#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <vector>

#include "corbelin/utilities/log/i_log_service.h"
#include "corbelin/utilities/user_data/i_local_data.h"
#include "halvane/models/local_datas/i_halvane_local_data.h"
#include "platform/di/di_container.h"

namespace halvane {

class LocalDataOwners {
 public:
  struct Owner {
    std::type_index record;
    std::string recordName;
    platform::TypeId controller = nullptr;  // null: the record has none
    // Binds one fresh instance of the record: visible only when injected
    // into its controller; with no controller, logged as an error and
    // visible to everyone.
    std::function<void(platform::DiContainer&, corbelin::ILogService&)> bindRecord;
    // The instance the controller holds (the controller is created when the
    // container has not made it yet). Null for a record without controller.
    std::function<std::shared_ptr<corbelin::ILocalData>(platform::DiContainer&)> liveRecord;
  };

  // Lists record class R by its `Controller` (void: none). A controller must
  // offer `std::shared_ptr<R> Record() const` returning the instance it was
  // given. Listing a class again keeps the first entry.
  template <class R>
  static void Add();

  // The entry of a record class, if listed.
  static std::optional<Owner> Find(std::type_index record) {
    std::lock_guard lock(Mutex());
    for (const Owner& owner : OwnersRef()) {
      if (owner.record == record) return owner;
    }
    return std::nullopt;
  }

 private:
  static std::vector<Owner>& OwnersRef() {
    static std::vector<Owner> owners;
    return owners;
  }
  static std::mutex& Mutex() {
    static std::mutex mutex;
    return mutex;
  }
};

template <class R>
void LocalDataOwners::Add() {
  static_assert(std::is_base_of_v<corbelin::ILocalData, R> && std::is_base_of_v<IHalvaneLocalData, R>,
                "a template record implements ILocalData and IHalvaneLocalData");
  using C = typename R::Controller;
  Owner owner{std::type_index(typeid(R)), std::string(R::kTypeName), nullptr, nullptr, nullptr};
  if constexpr (std::is_void_v<C>) {
    owner.bindRecord = [](platform::DiContainer& container, corbelin::ILogService& log) {
      log.Error("Waring, the local data " + std::string(R::kTypeName) +
                " has no controller, consider to create new controller");
      container.Bind<R>().FromInstance(std::make_shared<R>()).AsCached();
    };
  } else {
    static_assert(std::is_same_v<decltype(std::declval<const C&>().Record()), std::shared_ptr<R>>,
                  "the owning controller offers std::shared_ptr<R> Record() const");
    owner.controller = platform::TypeIdOf<C>();
    owner.bindRecord = [](platform::DiContainer& container, corbelin::ILogService&) {
      container.Bind<R>().FromInstance(std::make_shared<R>()).AsCached().template WhenInjectedInto<C>();
    };
    owner.liveRecord = [](platform::DiContainer& container) -> std::shared_ptr<corbelin::ILocalData> {
      return container.Resolve<C>()->Record();
    };
  }
  std::lock_guard lock(Mutex());
  for (const Owner& existing : OwnersRef()) {
    if (existing.record == owner.record) return;
  }
  OwnersRef().push_back(std::move(owner));
}

}  // namespace halvane
