#pragma once
// Readable type names for messages: the qualified name ("game::CatAgeSizeDataBlueprint")
// and the short one ("CatAgeSizeDataBlueprint"). Views point at storage that
// lives for the whole run.

#include <string_view>
#include <typeinfo>

namespace corbelin::blueprint {

namespace detail {
template <class T>
constexpr std::string_view RawTypeName() {
  std::string_view pretty = __PRETTY_FUNCTION__;
  auto start = pretty.find("T = ") + 4;
  auto end = pretty.find_first_of(";]", start);
  return pretty.substr(start, end - start);
}
// Evaluated at compile time, once per type.
template <class T>
inline constexpr std::string_view kTypeName = RawTypeName<T>();
}  // namespace detail

// The qualified name of T as the compiler spells it.
template <class T>
constexpr std::string_view QualifiedTypeName() {
  return detail::kTypeName<T>;
}

// The qualified name of a run-time type (for the concrete class of a table).
std::string_view QualifiedTypeName(const std::type_info& type);

// The name without its namespaces: the text after the last "::" that is not
// inside template arguments.
std::string_view ShortTypeName(std::string_view qualifiedName);

}  // namespace corbelin::blueprint
