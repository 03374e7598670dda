/*
 * Keeps one process-wide set of type names paired with their bases' readable names, for error
 * messages. The registries of all bases share it, so both functions that use it hold its mutex.
 */
#include "platform/json/json_type_registry.h"

#include <cxxabi.h>

#include <cstdlib>
#include <mutex>
#include <set>
#include <utility>

namespace platform::json_detail {
namespace {

struct Registrations {
  std::mutex mutex;
  std::set<std::pair<std::string, std::string>, std::less<>> pairs;  // (type name, base)
};

Registrations& AllRegistrations() {
  static Registrations registrations;
  return registrations;
}

}  // namespace

std::string TypeName(const std::type_info& type) {
  int status = 0;
  char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
  // A name that does not demangle is used raw; free accepts the null pointer left then.
  std::string name = status == 0 && demangled != nullptr ? demangled : type.name();
  std::free(demangled);  // NOLINT: allocated by the demangler with malloc
  return name;
}

void NoteRegistration(const std::string& typeName, const std::type_info& base) {
  Registrations& all = AllRegistrations();
  std::lock_guard lock(all.mutex);
  all.pairs.emplace(typeName, TypeName(base));
}

std::string BasesOf(std::string_view typeName) {
  Registrations& all = AllRegistrations();
  std::lock_guard lock(all.mutex);
  std::string bases;
  // An empty base sorts first, so the walk starts at this name's first pair. Bases "A" and "B"
  // give "A or a B".
  for (auto it = all.pairs.lower_bound(std::pair<std::string, std::string>(typeName, ""));
       it != all.pairs.end() && it->first == typeName; ++it) {
    if (!bases.empty()) bases += " or a ";
    bases += it->second;
  }
  return bases;
}

}  // namespace platform::json_detail
