#pragma once
// The family of blueprint table classes. Each layer registers its table list
// (a BlueprintTableList) once, from its registration function, before the
// container is built:
//
//   BlueprintTableFamily::AddList<HalvaneBlueprintTables>();
//
// The blueprint installer binds every registered class (each to itself,
// cached, eager) and the loader reads every one, in registration order, so a
// class added to its layer's list is bound and loaded with no other change.

#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "corbelin/blueprint/blueprint_tables.h"
#include "corbelin/utilities/container/type_family.h"
#include "platform/di/di_container.h"

namespace corbelin::blueprint {

// What the loader knows of one registered table class.
struct BlueprintTableType {
  platform::TypeId id = nullptr;
  std::string qualifiedName;
  std::string shortName;
  // The class's own declaration; none when it declares none.
  std::optional<BlueprintReaderInfo> attribute;
  // The container's instance of the class, or null when it has none.
  std::function<std::shared_ptr<IGenericBlueprintReader>(platform::DiContainer&)> tryResolve;

  template <class T>
  static BlueprintTableType Of() {
    return BlueprintTableType{platform::TypeIdOf<T>(), std::string(QualifiedTypeName<T>()),
                              std::string(ShortTypeName(QualifiedTypeName<T>())), GetBlueprintReaderAttribute<T>(),
                              [](platform::DiContainer& container) -> std::shared_ptr<IGenericBlueprintReader> {
                                return container.TryResolve<T>();
                              }};
  }
};

class BlueprintTableFamily {
 public:
  // Registers T (also in TypeFamily<IGenericBlueprintReader>, which the
  // installer binds); a second registration keeps the first entry.
  template <class T>
  static void Add() {
    TypeFamily<IGenericBlueprintReader>::Add<T>();
    std::lock_guard lock(Mutex());
    for (const BlueprintTableType& type : TypesRef()) {
      if (type.id == platform::TypeIdOf<T>()) return;
    }
    TypesRef().push_back(BlueprintTableType::Of<T>());
  }

  // Registers every class of a BlueprintTableList, in list order.
  template <class List>
  static void AddList() {
    List::ForEach([]<class T>() { Add<T>(); });
  }

  // The registered classes in registration order.
  static std::vector<BlueprintTableType> Types() {
    std::lock_guard lock(Mutex());
    return TypesRef();
  }

  // For tests that rebuild the family.
  static void ClearForTests() {
    TypeFamily<IGenericBlueprintReader>::ClearForTests();
    std::lock_guard lock(Mutex());
    TypesRef().clear();
  }

 private:
  static std::vector<BlueprintTableType>& TypesRef() {
    static std::vector<BlueprintTableType> types;
    return types;
  }
  static std::mutex& Mutex() {
    static std::mutex mutex;
    return mutex;
  }
};

}  // namespace corbelin::blueprint
