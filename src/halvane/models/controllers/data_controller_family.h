#pragma once
// The template's data controllers (every concrete IHalvaneControllerData
// class), listed explicitly. Filled by RegisterTemplateLocalData and the
// game's own list; a class listed twice keeps its first entry.

#include <functional>
#include <mutex>
#include <vector>

#include "corbelin/utilities/container/type_family.h"
#include "halvane/models/local_datas/i_halvane_local_data.h"
#include "platform/di/di_container.h"

namespace halvane {

class DataControllerFamily {
 public:
  template <class C>
  static void Add() {
    const auto before = corbelin::TypeFamily<IHalvaneControllerData>::Members().size();
    corbelin::TypeFamily<IHalvaneControllerData>::Add<C>();
    if (corbelin::TypeFamily<IHalvaneControllerData>::Members().size() == before) return;
    std::lock_guard lock(Mutex());
    BindersRef().push_back([](platform::DiContainer& container) { container.BindInterfacesAndSelfTo<C>().AsCached(); });
  }

  // Binds every listed controller with its interfaces and itself, one
  // instance each, created on first request (initialisable ones in the
  // container's initialise pass), in list order.
  static void BindAll(platform::DiContainer& container) {
    std::vector<std::function<void(platform::DiContainer&)>> binders;
    {
      std::lock_guard lock(Mutex());
      binders = BindersRef();
    }
    for (const auto& bind : binders) bind(container);
  }

 private:
  static std::vector<std::function<void(platform::DiContainer&)>>& BindersRef() {
    static std::vector<std::function<void(platform::DiContainer&)>> binders;
    return binders;
  }
  static std::mutex& Mutex() {
    static std::mutex mutex;
    return mutex;
  }
};

}  // namespace halvane
