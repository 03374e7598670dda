/*
 * Turns run-time type information into readable names and cuts the namespaces off such names.
 * Demangled names are kept in a table under a lock, while the short name is a view into the
 * caller's text and lives no longer than that text.
 */
#include "corbelin/blueprint/type_name.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <mutex>
#include <string>
#include <typeindex>
#include <unordered_map>

namespace corbelin::blueprint {

std::string_view QualifiedTypeName(const std::type_info& type) {
  // Demangled names are interned so that views stay valid for the whole run.
  static std::mutex mutex;
  static std::unordered_map<std::type_index, std::unique_ptr<std::string>> names;
  std::lock_guard lock(mutex);
  auto& slot = names[std::type_index(type)];
  if (!slot) {
    int status = 0;
    char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    // A name that can't be demangled is stored in its raw form, so the slot is filled either way.
    slot = std::make_unique<std::string>(status == 0 && demangled ? demangled : type.name());
    std::free(demangled);
  }
  return *slot;
}

// For "a::B<c::D>" the "::" at index 1 sets start to 3; the inner one is met at depth 1 and
// ignored, giving "B<c::D>".
std::string_view ShortTypeName(std::string_view qualifiedName) {
  int depth = 0;
  std::size_t start = 0;
  for (std::size_t i = 0; i < qualifiedName.size(); ++i) {
    char c = qualifiedName[i];
    if (c == '<') ++depth;
    else if (c == '>') --depth;
    else if (depth == 0 && c == ':' && i + 1 < qualifiedName.size() && qualifiedName[i + 1] == ':') {
      start = i + 2;
      ++i;
    }
  }
  return qualifiedName.substr(start);
}

}  // namespace corbelin::blueprint
