#pragma once
// The list of every player-data record class, filled by the one registration
// function of each layer (RegisterFoundationTypes and those above it) before
// the player data is loaded. The order of registration is the order of the
// load request.

#include <mutex>
#include <vector>

#include "corbelin/utilities/container/type_family.h"
#include "corbelin/utilities/user_data/i_local_data.h"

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
  }

  static std::vector<LocalDataType> Types() {
    std::lock_guard lock(Mutex());
    return TypesRef();
  }

 private:
  static std::vector<LocalDataType>& TypesRef() {
    static std::vector<LocalDataType> types;
    return types;
  }
  static std::mutex& Mutex() {
    static std::mutex mutex;
    return mutex;
  }
};

}  // namespace corbelin
