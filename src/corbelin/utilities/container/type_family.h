#pragma once
// The concrete classes of one family (player-data records, game-data tables,
// trackers, ...), listed explicitly instead of found by reflection. Each
// family has one registration function in one obvious file that adds its
// classes in a fixed order; registering a class twice keeps the first entry.
// Every family has a test that fails when a concrete class is missing from
// its list.

#include <algorithm>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "corbelin/utilities/container/class_info.h"
#include "corbelin/utilities/container/pooled_factory.h"
#include "platform/di/di_container.h"
#include "platform/di/type_name.h"

namespace corbelin {

template <class Base>
class TypeFamily {
 public:
  struct Member {
    platform::TypeId id;
    std::string name;
    std::string_view module;
    // Binds the class to itself, cached, eager when `nonLazy`.
    std::function<void(platform::DiContainer&, bool nonLazy)> bindSelf;
    // Binds the class to its declared interfaces and itself, cached, eager.
    std::function<void(platform::DiContainer&)> bindInterfacesAndSelf;
    // Binds IFactory<class> to a factory that hands out pooled instances;
    // empty for a class without the pool hooks (OnSpawned, OnDespawned).
    std::function<void(platform::DiContainer&)> bindPooledFactory;
    // The class's static metadata.
    const ClassInfo* info = nullptr;
  };

  template <class Derived>
  static void Add() {
    static_assert(std::is_base_of_v<Base, Derived> && !std::is_abstract_v<Derived>,
                  "a family member is a concrete class of the family");
    std::lock_guard lock(Mutex());
    auto& members = MembersRef();
    const platform::TypeId id = platform::TypeIdOf<Derived>();
    if (std::any_of(members.begin(), members.end(), [&](const Member& m) { return m.id == id; })) {
      return;
    }
    members.push_back(Member{
        id, platform::TypeName<Derived>(), ModuleOf<Derived>(),
        [](platform::DiContainer& c, bool nonLazy) {
          if (nonLazy) {
            c.Bind<Derived>().AsCached().NonLazy();
          } else {
            c.Bind<Derived>().AsCached();
          }
        },
        [](platform::DiContainer& c) { c.BindInterfacesAndSelfTo<Derived>().AsCached().NonLazy(); },
        PooledFactoryBinder<Derived>(), &ClassInfo::Of<Derived>()});
  }

  // The members in registration order (a copy: registration may go on).
  static std::vector<Member> Members() {
    std::lock_guard lock(Mutex());
    return MembersRef();
  }

  static std::vector<std::string> Names() {
    std::vector<std::string> names;
    for (const Member& m : Members()) names.push_back(m.name);
    return names;
  }

  // For tests that rebuild a family.
  static void ClearForTests() {
    std::lock_guard lock(Mutex());
    MembersRef().clear();
  }

 private:
  template <class Derived>
  static std::function<void(platform::DiContainer&)> PooledFactoryBinder() {
    if constexpr (Poolable<Derived>) {
      return [](platform::DiContainer& c) {
        c.Bind<IFactory<Derived>>()
            .FromMethod([](platform::DiContainer& owner) -> std::shared_ptr<IFactory<Derived>> {
              return std::make_shared<PooledFactory<Derived>>(owner);
            })
            .AsCached();
      };
    } else {
      return {};
    }
  }

  static std::vector<Member>& MembersRef() {
    static std::vector<Member> members;
    return members;
  }
  static std::mutex& Mutex() {
    static std::mutex mutex;
    return mutex;
  }
};

}  // namespace corbelin
