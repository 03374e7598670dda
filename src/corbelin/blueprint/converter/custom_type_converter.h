#pragma once
// Whole-row converters: a record type may read (and write) a whole CSV row
// itself instead of member by member. It names its converter once, through a
// static member that subclasses inherit:
//
//   struct LevelRecord {
//     static const CustomTypeConverterAttribute& CustomTypeConverter() {
//       static const auto attribute = CustomTypeConverterAttribute::Of<LevelRowConverter>(3);
//       return attribute;
//     }
//   };
//
// The converter is made when the attribute is made, from the converter type
// and the arguments given; a type that is not an ICustomTypeConverter is
// refused with std::invalid_argument.

#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>

#include "corbelin/blueprint/csv/csv_reader.h"
#include "corbelin/blueprint/type_name.h"

namespace corbelin::blueprint {

class ICustomTypeConverterBase {
 public:
  virtual ~ICustomTypeConverterBase() = default;
};

// Reads a record of TRecord from a whole row; writes one as text.
template <class TRecord>
class ICustomTypeConverter : public ICustomTypeConverterBase {
 public:
  virtual TRecord ConvertFromCsv(const CsvRow& row) const = 0;
  virtual std::string ConvertToString(const TRecord& value) const = 0;
};

class CustomTypeConverterAttribute {
 public:
  template <class TConverter, class... Args>
  static CustomTypeConverterAttribute Of(Args&&... args) {
    CustomTypeConverterAttribute attribute;
    if constexpr (std::is_base_of_v<ICustomTypeConverterBase, TConverter>) {
      attribute.typeConverter_ = std::make_shared<TConverter>(std::forward<Args>(args)...);
    } else {
      throw std::invalid_argument("Type '" + std::string(QualifiedTypeName<TConverter>()) +
                                  "' does not implement ITypeConverter");
    }
    return attribute;
  }

  // The converter for records of TRecord, or null when it converts others.
  template <class TRecord>
  const ICustomTypeConverter<TRecord>* TypeConverter() const {
    return dynamic_cast<const ICustomTypeConverter<TRecord>*>(typeConverter_.get());
  }

 private:
  std::shared_ptr<const ICustomTypeConverterBase> typeConverter_;
};

// True when TRecord (or a base) names a whole-row converter.
template <class TRecord>
concept HasCustomTypeConverter = requires {
  { TRecord::CustomTypeConverter() } -> std::convertible_to<const CustomTypeConverterAttribute&>;
};

}  // namespace corbelin::blueprint
