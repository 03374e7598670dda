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
constexpr std::string_view TrimBlanks(std::string_view text) {
  constexpr std::string_view kBlanks = " \t\r\n\v\f";
  auto first = text.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return {};
  auto last = text.find_last_not_of(kBlanks);
  return text.substr(first, last - first + 1);
}

}  // namespace corbelin::blueprint
