#pragma once
// Type identity and human-readable type names for the container and the
// signal bus. A TypeId is the address of one constant per type, so lookups
// hash a pointer and never touch a string; names are made only for messages.

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <typeinfo>

namespace platform {

namespace detail {
template <class T>
concept DeclaresTypeName = requires {
  { T::kTypeName } -> std::convertible_to<std::string_view>;
};

template <class T>
constexpr std::string_view DeclaredTypeName() {
  if constexpr (DeclaresTypeName<T>) {
    return std::string_view(T::kTypeName);
  } else {
    return {};
  }
}
}  // namespace detail

// What the container knows of one type. One instance per type in the program.
struct TypeInfo {
  const std::type_info* info;
  std::string_view declaredName;  // the class's kTypeName, or empty
};

template <class T>
inline constexpr TypeInfo kTypeInfo{&typeid(T), detail::DeclaredTypeName<T>()};

// The identity of a type: stable for the run, cheap to hash and compare.
using TypeId = const TypeInfo*;

template <class T>
constexpr TypeId TypeIdOf() {
  return &kTypeInfo<std::remove_cv_t<std::remove_reference_t<T>>>;
}

// The demangled name of a type with namespace qualifiers removed
// ("zephly::Foo<std::string>" -> "Foo<string>").
std::string ShortTypeName(const std::type_info& info);
// The demangled name with its namespaces ("zephly::Foo<std::string>"), as
// logs that name a class in full print it.
std::string FullTypeName(const std::type_info& info);
std::string FullTypeName(std::type_index type);

// The class's kTypeName when it declares one, else ShortTypeName.
std::string TypeName(TypeId type);

template <class T>
std::string TypeName() {
  return TypeName(TypeIdOf<T>());
}

}  // namespace platform
