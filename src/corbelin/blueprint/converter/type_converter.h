#pragma once
// The cell converter contract: text of one cell to a member value and back.
// Converters keep no per-call state, so one converter serves every thread.

#include <string>
#include <string_view>
#include <typeindex>
#include <typeinfo>

#include "corbelin/blueprint/blueprint_errors.h"
#include "corbelin/blueprint/type_name.h"

namespace corbelin::blueprint {

// Any converter, whatever its value type; kept by TypeConverterCache.
class ITypeConverter {
 public:
  virtual ~ITypeConverter() = default;
  // The member type this converter reads and writes.
  virtual std::type_index ValueType() const = 0;
};

// The converter of member type T. ConvertFromString throws ConversionError
// (or another BlueprintError) when the text is not a T; "none" results are
// T's empty value (an empty list, an empty optional).
template <class T>
class TypeConverter : public ITypeConverter {
 public:
  using ValueTypeT = T;
  std::type_index ValueType() const final { return typeid(T); }
  virtual T ConvertFromString(std::string_view text) const = 0;
  virtual std::string ConvertToString(const T& value) const = 0;

 protected:
  [[noreturn]] static void Fail(std::string_view text) {
    throw ConversionError(ConversionFailedMessage(text, QualifiedTypeName<T>()));
  }
};

// The text without the blanks around it (space, tab, CR, LF, VT, FF), as the
// number and boolean syntax allows them.
constexpr bool IsBlank(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
constexpr std::string_view TrimBlanks(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

// True when the two texts are the same but for the case of ASCII letters.
constexpr bool EqualsIgnoringAsciiCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (lower(a[i]) != lower(b[i])) return false;
  }
  return true;
}

}  // namespace corbelin::blueprint
