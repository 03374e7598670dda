#pragma once
// Static class metadata, read without run-time reflection: a class may
// declare its direct base class, the class template it is made from, and
// attributes (plain constant structs), in one declaration that names the
// class itself:
//
//   struct Door : Openable {
//     static constexpr corbelin::ClassDeclaration<Door, Openable, LockAttribute> kClass{LockAttribute{3}};
//   };
//   template <class TView>
//   struct BasePopupPresenter : BasePresenter {
//     static constexpr corbelin::GenericClassDeclaration<BasePopupPresenter, BasePopupPresenter<TView>,
//                                                        BasePresenter> kClass{};
//   };
//
// A class that declares nothing of its own is seen through its nearest
// declaring ancestor (so it has that class's attributes by inheritance).
// ClassInfo::Of<T>() is the one record of T; the first call also files it by
// T's run-time type, so records can be found from an object (every family
// member is filed when it is registered). An attribute struct may name the
// attribute it specialises, `using AttributeBase = ScreenInfoAttribute;`, to
// be found under that type too.

#include <mutex>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/di/type_name.h"

namespace corbelin {

// The identity of a class template (for comparisons of generic definitions).
using GenericId = const void*;
template <template <class...> class G>
struct GenericOf {
  static constexpr char kTag = 0;
  static GenericId Id() { return &kTag; }
};

template <class Self, class Base = void, class... Attributes>
struct ClassDeclaration {
  using SelfType = Self;
  using BaseType = Base;
  static constexpr GenericId Generic() { return nullptr; }
  constexpr explicit ClassDeclaration(Attributes... values) : attributes(values...) {}
  std::tuple<Attributes...> attributes;
};

template <template <class...> class G, class Self, class Base = void, class... Attributes>
struct GenericClassDeclaration : ClassDeclaration<Self, Base, Attributes...> {
  using ClassDeclaration<Self, Base, Attributes...>::ClassDeclaration;
  static GenericId Generic() { return GenericOf<G>::Id(); }
};

// The module (layer) a class belongs to: a class may declare
// `static constexpr std::string_view kModule`; otherwise it is "game".
template <class T>
constexpr std::string_view ModuleOf() {
  if constexpr (requires { T::kModule; }) {
    return T::kModule;
  } else {
    return "game";
  }
}

struct ClassInfo {
  // One attribute, seen as one of its types.
  struct AttributeView {
    platform::TypeId type;
    const void* value;
    std::size_t instance;  // which declared attribute it is
  };

  platform::TypeId id = nullptr;
  std::string name;
  std::string_view module;
  const ClassInfo* baseClass = nullptr;  // the declared direct base (or declaring ancestor)
  GenericId genericDefinition = nullptr;
  std::vector<AttributeView> attributes;  // this class's own declaration only

  template <class T>
  static const ClassInfo& Of();
  // The record filed for the run-time type `type`, or null.
  static const ClassInfo* Find(const std::type_info& type);
  // Every filed record, in filing order.
  static std::vector<const ClassInfo*> All();

 private:
  static const ClassInfo& File(const std::type_info& type, ClassInfo info);
};

namespace detail {

template <class T>
concept DeclaresClass = requires { typename std::remove_cvref_t<decltype(T::kClass)>::SelfType; };

template <class A>
void AddAttributeViews(std::vector<ClassInfo::AttributeView>& views, const A& attribute, std::size_t instance) {
  views.push_back({platform::TypeIdOf<A>(), &attribute, instance});
  if constexpr (requires { typename A::AttributeBase; }) {
    using Base = typename A::AttributeBase;
    static_assert(std::is_base_of_v<Base, A>, "an attribute specialises one of its base classes");
    AddAttributeViews<Base>(views, static_cast<const Base&>(attribute), instance);
  }
}

}  // namespace detail

template <class T>
const ClassInfo& ClassInfo::Of() {
  static const ClassInfo& filed = [] () -> const ClassInfo& {
    ClassInfo info;
    info.id = platform::TypeIdOf<T>();
    info.name = platform::TypeName<T>();
    info.module = ModuleOf<T>();
    if constexpr (detail::DeclaresClass<T>) {
      using Declaration = std::remove_cvref_t<decltype(T::kClass)>;
      using Declared = typename Declaration::SelfType;
      if constexpr (std::is_same_v<Declared, T>) {
        using Base = typename Declaration::BaseType;
        if constexpr (!std::is_void_v<Base>) info.baseClass = &Of<Base>();
        info.genericDefinition = Declaration::Generic();
        std::size_t instance = 0;
        std::apply([&](const auto&... each) { (detail::AddAttributeViews(info.attributes, each, instance++), ...); },
                   T::kClass.attributes);
      } else if constexpr (std::is_base_of_v<Declared, T>) {
        info.baseClass = &Of<Declared>();  // seen through its declaring ancestor
      }
    }
    return File(typeid(T), std::move(info));
  }();
  return filed;
}

}  // namespace corbelin
