#pragma once
// TypeConverterCache: the registry of cell converters, one per member type.
// Pre-filled with booleans, integers, floats, strings, characters, byte
// arrays, date-times (with and without offset), decimals, GUIDs and URIs;
// converters of enums, arrays, lists, read-only collections, maps, pairs,
// triples, vectors and optionals are made on first request and kept; sets
// fail; anything else is read as JSON when it has a JSON form.
// Other subsystems add their own converters (a colour converter, say) before
// the tables that use them are read.
//
// Safe for concurrent use: tables are read on several worker threads, and
// lookups may add entries while they run.

#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "corbelin/blueprint/converter/array_converters.h"
#include "corbelin/blueprint/converter/composite_converters.h"
#include "corbelin/blueprint/converter/enum_names.h"
#include "corbelin/blueprint/converter/json_converter.h"
#include "corbelin/blueprint/converter/formatted_value_converters.h"
#include "corbelin/blueprint/converter/type_converter.h"

namespace corbelin::blueprint {

class TypeConverterCache {
 public:
  // A registry with the default converters.
  TypeConverterCache();

  // The one registry every table reader uses, made on first use.
  static TypeConverterCache& Shared();

  // Registers `converter` for `type`, replacing an earlier one. Converters
  // that the registry made on demand are dropped, so composites made later
  // use the new converter. Throws std::invalid_argument naming
  // "typeConverter" for a null converter or one of another value type.
  void AddConverter(std::type_index type, std::shared_ptr<const ITypeConverter> converter);
  template <class T>
  void AddConverter(std::shared_ptr<const TypeConverter<T>> converter) {
    AddConverter(typeid(T), std::move(converter));
  }
  // Removes the entry of `type`; an absent entry is no error.
  void RemoveConverter(std::type_index type);

  // The converter of T; never null.
  template <class T>
  ConverterPtr<T> GetConverter();

  // The converter stored for `type`, or null (no on-demand making).
  std::shared_ptr<const ITypeConverter> Find(std::type_index type) const;

 private:
  template <class T>
  ConverterPtr<T> MakeConverter();
  std::shared_ptr<const ITypeConverter> StoreMade(std::type_index type, std::shared_ptr<const ITypeConverter> made);

  struct Entry {
    std::shared_ptr<const ITypeConverter> converter;
    bool madeOnDemand = false;
  };
  mutable std::mutex mutex_;
  std::unordered_map<std::type_index, Entry> converters_;
};

template <class T>
ConverterPtr<T> TypeConverterCache::GetConverter() {
  static_assert(!std::is_reference_v<T> && !std::is_const_v<T>);
  if (auto found = Find(typeid(T))) return std::static_pointer_cast<const TypeConverter<T>>(found);
  return MakeConverter<T>();
}

template <class T>
ConverterPtr<T> TypeConverterCache::MakeConverter() {
  // Made converters are kept; a concurrent lookup may have kept one first.
  auto keep = [this](std::shared_ptr<const TypeConverter<T>> made) {
    return std::static_pointer_cast<const TypeConverter<T>>(StoreMade(typeid(T), std::move(made)));
  };
  if constexpr (std::is_enum_v<T>) {
    static_assert(NamedEnum<T>, "an enum read from a blueprint cell needs CORBELIN_ENUM_NAMES");
    return keep(std::make_shared<EnumConverter<T>>());
  } else if constexpr (detail::IsArray<T>::value) {
    using E = typename T::value_type::value_type;
    return keep(std::make_shared<ArrayGenericConverter<E>>(GetConverter<E>(), ','));
  } else if constexpr (detail::IsReadOnlyCollection<T>::value) {
    using E = typename detail::IsReadOnlyCollection<T>::Element;
    return keep(std::make_shared<ReadonlyCollectionConverter<E>>(GetConverter<std::vector<E>>()));
  } else if constexpr (detail::IsOptional<T>::value) {
    return keep(std::make_shared<NullableConverter<typename T::value_type>>(GetConverter<typename T::value_type>()));
  } else if constexpr (detail::IsVector<T>::value) {
    return keep(std::make_shared<ListGenericConverter<typename T::value_type>>(GetConverter<typename T::value_type>(), ','));
  } else if constexpr (detail::IsMap<T>::value) {
    return keep(std::make_shared<DictionaryGenericConverter<T>>(GetConverter<typename T::key_type>(),
                                                         GetConverter<typename T::mapped_type>(), ',', ':'));
  } else if constexpr (std::is_same_v<T, glm::vec2>) {
    return keep(std::make_shared<EngineVector2Converter>('|'));
  } else if constexpr (std::is_same_v<T, glm::vec3>) {
    return keep(std::make_shared<EngineVector3Converter>('|'));
  } else if constexpr (detail::IsPair<T>::value) {
    return keep(std::make_shared<PairGenericConverter<typename T::first_type, typename T::second_type>>(
        GetConverter<typename T::first_type>(), GetConverter<typename T::second_type>(), ':'));
  } else if constexpr (detail::IsTuple3<T>::value) {
    using A = std::tuple_element_t<0, T>;
    using B = std::tuple_element_t<1, T>;
    using C = std::tuple_element_t<2, T>;
    return keep(std::make_shared<Tuple3GenericConverter<A, B, C>>(GetConverter<A>(), GetConverter<B>(), GetConverter<C>(), ':'));
  } else if constexpr (detail::IsSet<T>::value) {
    return std::make_shared<EnumerableConverter<T>>();
  } else if constexpr (JsonConvertible<T>) {
    return std::make_shared<JsonConverter<T>>();
  } else {
    return std::make_shared<MissingConverter<T>>();
  }
}

}  // namespace corbelin::blueprint
