#pragma once
// The list of every player-data record class, filled by the one registration
// function of each layer (RegisterFoundationTypes and those above it) before
// the player data is loaded. The order of registration is the order of the
// load request.

#include <mutex>
#include <vector>

#include "corbelin/utilities/container/type_family.h"
#include "corbelin/utilities/user_data/i_local_data.h"
#include "platform/di/di_container.h"

namespace corbelin {

class LocalDataFamily {
 public:
  template <class T>
  static void Add() {
    TypeFamily<ILocalData>::Add<T>();
    std::lock_guard lock(Mutex());
    for (const LocalDataType& type : TypesRef()) {
      if (type.type == std::type_index(typeid(T))) return;
    }
    TypesRef().push_back(LocalDataType::Of<T>());
    ResolversRef().push_back([](platform::DiContainer& c) -> std::shared_ptr<ILocalData> {
      return c.Resolve<T>();
    });
  }

  static std::vector<LocalDataType> Types() {
    std::lock_guard lock(Mutex());
    return TypesRef();
  }

  // The container's instance of the record class `type` (bound to itself).
  static std::shared_ptr<ILocalData> Resolve(const LocalDataType& type,
                                             platform::DiContainer& container) {
    std::lock_guard lock(Mutex());
    for (std::size_t i = 0; i < TypesRef().size(); ++i) {
      if (TypesRef()[i].type == type.type) return ResolversRef()[i](container);
    }
    return nullptr;
  }

 private:
  static std::vector<LocalDataType>& TypesRef() {
    static std::vector<LocalDataType> types;
    return types;
  }
  using Resolver = std::function<std::shared_ptr<ILocalData>(platform::DiContainer&)>;
  static std::vector<Resolver>& ResolversRef() {
    static std::vector<Resolver> resolvers;
    return resolvers;
  }
  static std::mutex& Mutex() {
    static std::mutex mutex;
    return mutex;
  }
};

}  // namespace corbelin
