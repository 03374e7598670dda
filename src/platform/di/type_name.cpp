/*
 * Turns the compiler's type names into readable text: names are demangled, and short ones then
 * lose their qualifiers in one left-to-right pass. A name declared by the class bypasses both
 * steps.
 */
#include "platform/di/type_name.h"

#include <cxxabi.h>

#include <cctype>
#include <cstdlib>
#include <memory>

namespace platform {
namespace {

std::string Demangle(const char* mangled) {
  int status = 0;
  // The demangler allocates with malloc, so the buffer must go to free; on failure the mangled
  // name is returned.
  std::unique_ptr<char, decltype(&std::free)> text(
      abi::__cxa_demangle(mangled, nullptr, nullptr, &status), &std::free);
  return status == 0 && text ? std::string(text.get()) : std::string(mangled);
}

bool IsIdentifierChar(char c) {
  // The cast matters because isalnum is undefined for negative char values.
  return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_';
}

// Drops every "qualifier::" run, including "(anonymous namespace)::".
std::string StripQualifiers(const std::string& name) {
  static constexpr std::string_view kAnonymous = "(anonymous namespace)::";
  std::string out;
  out.reserve(name.size());
  std::size_t i = 0;
  while (i < name.size()) {
    // Tested first, since the opening parenthesis is no identifier character and would be copied
    // to the output.
    if (name.compare(i, kAnonymous.size(), kAnonymous) == 0) {
      i += kAnonymous.size();
      continue;
    }
    if (IsIdentifierChar(name[i])) {
      std::size_t end = i;
      while (end < name.size() && IsIdentifierChar(name[end])) ++end;
      // For "a::Foo<b::Bar>", a and b are skipped while Foo, Bar and the brackets are copied,
      // giving "Foo<Bar>".
      if (name.compare(end, 2, "::") == 0) {
        i = end + 2;  // a qualifier: skip it
      } else {
        out.append(name, i, end - i);
        i = end;
      }
      continue;
    }
    out.push_back(name[i]);
    ++i;
  }
  return out;
}

}  // namespace

std::string ShortTypeName(const std::type_info& info) {
  return StripQualifiers(Demangle(info.name()));
}

std::string FullTypeName(const std::type_info& info) { return Demangle(info.name()); }

std::string FullTypeName(std::type_index type) { return Demangle(type.name()); }

std::string TypeName(TypeId type) {
  if (!type) return "?";
  if (!type->declaredName.empty()) return std::string(type->declaredName);
  return ShortTypeName(*type->info);
}

}  // namespace platform
