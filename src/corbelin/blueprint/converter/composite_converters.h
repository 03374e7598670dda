#pragma once
// Converters of composite members: lists and arrays (","), dictionaries
// ("key:value" items separated by ","), pairs and triples (":"), 2- and
// 3-component vectors ("|"), optional values and enums by name. The element
// converters are the registry's, fixed when the composite is made; the
// registry drops composites it made when a converter is added or removed.

#include <algorithm>
#include <array>
#include <cstddef>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <typeinfo>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include <fmt/format.h>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "corbelin/blueprint/converter/enum_names.h"
#include "corbelin/blueprint/converter/primitive_converters.h"
#include "corbelin/blueprint/converter/type_converter.h"

namespace corbelin {
template <class T>
class ReadOnlyCollection;
}  // namespace corbelin

namespace corbelin::blueprint {

template <class T>
using ConverterPtr = std::shared_ptr<const TypeConverter<T>>;

template <class E> class ListGenericConverter;
template <class E> class ArrayGenericConverter;       // array_converters.h
template <class E> class ReadonlyCollectionConverter;  // array_converters.h
template <class Map> class DictionaryGenericConverter;
template <class A, class B> class PairGenericConverter;
template <class A, class B, class C> class Tuple3GenericConverter;
template <class Vec, std::size_t N> class VectorConverter;
using EngineVector2Converter = VectorConverter<glm::vec2, 2>;
using EngineVector3Converter = VectorConverter<glm::vec3, 3>;
template <class U> class NullableConverter;
template <NamedEnum E> class EnumConverter;

// [SECTION] type traits of the on-demand converters
namespace detail {
template <class T> struct IsVector : std::false_type {};
template <class E, class A> struct IsVector<std::vector<E, A>> : std::true_type {};
template <class T> struct IsArray : std::false_type {};
template <class E, class A> struct IsArray<std::optional<std::vector<E, A>>> : std::true_type {};
template <class T> struct IsReadOnlyCollection : std::false_type {};
template <class E> struct IsReadOnlyCollection<ReadOnlyCollection<E>> : std::true_type {
  using Element = E;
};
template <class T> struct IsOptional : std::false_type {};
template <class U> struct IsOptional<std::optional<U>> : std::true_type {};
template <class T> struct IsMap : std::false_type {};
template <class K, class V, class C, class A> struct IsMap<std::map<K, V, C, A>> : std::true_type {};
template <class K, class V, class H, class E, class A> struct IsMap<std::unordered_map<K, V, H, E, A>> : std::true_type {};
template <class T> struct IsSet : std::false_type {};
template <class K, class C, class A> struct IsSet<std::set<K, C, A>> : std::true_type {};
template <class K, class H, class E, class A> struct IsSet<std::unordered_set<K, H, E, A>> : std::true_type {};
template <class T> struct IsPair : std::false_type {};
template <class A, class B> struct IsPair<std::pair<A, B>> : std::true_type {};
template <class T> struct IsTuple3 : std::false_type {};
template <class A, class B, class C> struct IsTuple3<std::tuple<A, B, C>> : std::true_type {};

template <class T, class... Ts>
inline constexpr bool kIsOneOf = (std::is_same_v<T, Ts> || ...);

template <class T>
constexpr auto DefaultConverterTag() {
  if constexpr (std::is_same_v<T, bool>) return std::type_identity<BooleanConverter>{};
  else if constexpr (kIsOneOf<T, signed char, unsigned char, short, unsigned short, int, unsigned int, long,
                              unsigned long, long long, unsigned long long>)
    return std::type_identity<IntegerConverter<T>>{};
  else if constexpr (std::is_same_v<T, float> || std::is_same_v<T, double>) return std::type_identity<FloatConverter<T>>{};
  else if constexpr (std::is_same_v<T, std::string>) return std::type_identity<StringConverter>{};
  else if constexpr (NamedEnum<T>) return std::type_identity<EnumConverter<T>>{};
  else if constexpr (IsArray<T>::value) return std::type_identity<ArrayGenericConverter<typename T::value_type::value_type>>{};
  else if constexpr (IsReadOnlyCollection<T>::value)
    return std::type_identity<ReadonlyCollectionConverter<typename IsReadOnlyCollection<T>::Element>>{};
  else if constexpr (IsOptional<T>::value) return std::type_identity<NullableConverter<typename T::value_type>>{};
  else if constexpr (IsVector<T>::value) return std::type_identity<ListGenericConverter<typename T::value_type>>{};
  else if constexpr (IsMap<T>::value) return std::type_identity<DictionaryGenericConverter<T>>{};
  else if constexpr (std::is_same_v<T, glm::vec2>) return std::type_identity<EngineVector2Converter>{};
  else if constexpr (std::is_same_v<T, glm::vec3>) return std::type_identity<EngineVector3Converter>{};
  else if constexpr (IsPair<T>::value)
    return std::type_identity<PairGenericConverter<typename T::first_type, typename T::second_type>>{};
  else if constexpr (IsTuple3<T>::value)
    return std::type_identity<
        Tuple3GenericConverter<std::tuple_element_t<0, T>, std::tuple_element_t<1, T>, std::tuple_element_t<2, T>>>{};
  else return std::type_identity<void>{};
}
}  // namespace detail

// The (final) converter class the registry makes for T when nothing else is
// registered; void when there is none.
template <class T>
using DefaultConverterType = typename decltype(detail::DefaultConverterTag<T>())::type;

// Reads text with the converter `converter` when it is of class C, calling C
// directly (C is final: no virtual call, and the read can be inlined).
template <class C, class T>
T ConvertWith(const TypeConverter<T>& converter, std::string_view text) {
  if constexpr (std::is_void_v<C>) return converter.ConvertFromString(text);
  else return static_cast<const C&>(converter).ConvertFromString(text);
}

// An element converter of a composite, called directly when it is the
// registry's default class for T (the common case).
template <class T>
class ElementConverter {
 public:
  explicit ElementConverter(ConverterPtr<T> converter)
      : converter_(std::move(converter)), direct_(IsDefault(*converter_)) {}
  T FromString(std::string_view text) const {
    if constexpr (!std::is_void_v<DefaultConverterType<T>>)
      if (direct_) return ConvertWith<DefaultConverterType<T>>(*converter_, text);
    return converter_->ConvertFromString(text);
  }
  const TypeConverter<T>* operator->() const { return converter_.get(); }

 private:
  static bool IsDefault(const TypeConverter<T>& converter) {
    if constexpr (std::is_void_v<DefaultConverterType<T>>) return false;
    else return typeid(converter) == typeid(DefaultConverterType<T>);
  }
  ConverterPtr<T> converter_;
  bool direct_;
};

// Calls `part(piece)` for each piece of `text` between `delimiter`s, empty
// pieces included ("1,,3" has three pieces).
template <class F>
void SplitCell(std::string_view text, char delimiter, F&& part) {
  // A plain loop: cells are short, a library search per piece costs more.
  const char* data = text.data();
  std::size_t start = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (data[i] == delimiter) {
      part(std::string_view(data + start, i - start));
      start = i + 1;
    }
  }
  part(std::string_view(data + start, text.size() - start));
}

// The pieces of `text` at `delimiter`, at least `count` of them (later ones
// are ignored); fails with the conversion error of T otherwise.
template <class T, std::size_t N>
std::array<std::string_view, N> SplitParts(std::string_view text, char delimiter) {
  std::array<std::string_view, N> parts{};
  std::size_t found = 0;
  SplitCell(text, delimiter, [&](std::string_view piece) {
    if (found < N) parts[found] = piece;
    ++found;
  });
  if (found < N) throw ConversionError(ConversionFailedMessage(text, QualifiedTypeName<T>()));
  return parts;
}

// std::vector<E>: an empty cell is the empty list; every piece is one item.
template <class E>
class ListGenericConverter final : public TypeConverter<std::vector<E>> {
 public:
  ListGenericConverter(ConverterPtr<E> element, char delimiter) : element_(std::move(element)), delimiter_(delimiter) {}
  std::vector<E> ConvertFromString(std::string_view text) const override {
    std::vector<E> items;
    if (text.empty()) return items;
    // One allocation for the common short list; a huge cell grows as usual.
    auto count = static_cast<std::size_t>(std::count(text.begin(), text.end(), delimiter_)) + 1;
    items.reserve(std::min<std::size_t>(count, kMaxReserve));
    SplitCell(text, delimiter_, [&](std::string_view piece) { items.push_back(element_.FromString(piece)); });
    return items;
  }
  std::string ConvertToString(const std::vector<E>& value) const override {
    std::string out;
    for (std::size_t i = 0; i < value.size(); ++i) {
      if (i) out += delimiter_;
      if constexpr (std::is_same_v<E, bool>) out += element_->ConvertToString(static_cast<bool>(value[i]));
      else out += element_->ConvertToString(value[i]);
    }
    return out;
  }

 private:
  static constexpr std::size_t kMaxReserve = 1024;
  ElementConverter<E> element_;
  char delimiter_;
};

// std::map / std::unordered_map: "k:v,k:v"; an empty cell is the empty map;
// an item without ":" or a repeated key fails.
template <class Map>
class DictionaryGenericConverter final : public TypeConverter<Map> {
  using K = typename Map::key_type;
  using V = typename Map::mapped_type;

 public:
  DictionaryGenericConverter(ConverterPtr<K> key, ConverterPtr<V> value, char itemDelimiter, char pairDelimiter)
      : key_(std::move(key)), value_(std::move(value)), item_(itemDelimiter), pair_(pairDelimiter) {}
  Map ConvertFromString(std::string_view text) const override {
    Map map;
    if (text.empty()) return map;
    SplitCell(text, item_, [&](std::string_view piece) {
      auto parts = SplitParts<Map, 2>(piece, pair_);
      bool added;
      if constexpr (requires { typename Map::key_compare; }) {
        // Cells usually list their keys in order: try the end first.
        std::size_t before = map.size();
        map.emplace_hint(map.end(), key_.FromString(parts[0]), value_.FromString(parts[1]));
        added = map.size() != before;
      } else {
        added = map.emplace(key_.FromString(parts[0]), value_.FromString(parts[1])).second;
      }
      if (!added)
        throw ConversionError(fmt::format("{}    Reason: the key '{}' is repeated\n",
                                          ConversionFailedMessage(text, QualifiedTypeName<Map>()), parts[0]));
    });
    return map;
  }
  std::string ConvertToString(const Map& value) const override {
    std::string out;
    bool first = true;
    for (const auto& [k, v] : value) {
      if (!first) out += item_;
      first = false;
      out += key_->ConvertToString(k);
      out += pair_;
      out += value_->ConvertToString(v);
    }
    return out;
  }

 private:
  ElementConverter<K> key_;
  ElementConverter<V> value_;
  char item_;
  char pair_;
};

// std::pair<A, B>: "a:b"; fewer than two parts fail; an empty cell is "none",
// the pair of empty values.
template <class A, class B>
class PairGenericConverter final : public TypeConverter<std::pair<A, B>> {
 public:
  PairGenericConverter(ConverterPtr<A> first, ConverterPtr<B> second, char delimiter)
      : first_(std::move(first)), second_(std::move(second)), delimiter_(delimiter) {}
  std::pair<A, B> ConvertFromString(std::string_view text) const override {
    if (text.empty()) return {};
    auto parts = SplitParts<std::pair<A, B>, 2>(text, delimiter_);
    return {first_.FromString(parts[0]), second_.FromString(parts[1])};
  }
  std::string ConvertToString(const std::pair<A, B>& value) const override {
    return first_->ConvertToString(value.first) + delimiter_ + second_->ConvertToString(value.second);
  }

 private:
  ElementConverter<A> first_;
  ElementConverter<B> second_;
  char delimiter_;
};

// std::tuple<A, B, C>: "a:b:c"; an empty cell is the tuple of empty values.
template <class A, class B, class C>
class Tuple3GenericConverter final : public TypeConverter<std::tuple<A, B, C>> {
 public:
  Tuple3GenericConverter(ConverterPtr<A> a, ConverterPtr<B> b, ConverterPtr<C> c, char delimiter)
      : a_(std::move(a)), b_(std::move(b)), c_(std::move(c)), delimiter_(delimiter) {}
  std::tuple<A, B, C> ConvertFromString(std::string_view text) const override {
    if (text.empty()) return {};
    auto parts = SplitParts<std::tuple<A, B, C>, 3>(text, delimiter_);
    return {a_.FromString(parts[0]), b_.FromString(parts[1]), c_.FromString(parts[2])};
  }
  std::string ConvertToString(const std::tuple<A, B, C>& value) const override {
    return a_->ConvertToString(std::get<0>(value)) + delimiter_ + b_->ConvertToString(std::get<1>(value)) +
           delimiter_ + c_->ConvertToString(std::get<2>(value));
  }

 private:
  ElementConverter<A> a_;
  ElementConverter<B> b_;
  ElementConverter<C> c_;
  char delimiter_;
};

// glm::vec2 / glm::vec3: components as invariant floats joined by "|"; an
// empty cell is the zero vector.
template <class Vec, std::size_t N>
class VectorConverter final : public TypeConverter<Vec> {
 public:
  explicit VectorConverter(char delimiter) : delimiter_(delimiter) {}
  Vec ConvertFromString(std::string_view text) const override {
    if (text.empty()) return Vec(0);
    auto parts = SplitParts<Vec, N>(text, delimiter_);
    Vec v{};
    for (std::size_t i = 0; i < N; ++i)
      if (!detail::ParseNumber(parts[i], v[static_cast<typename Vec::length_type>(i)])) this->Fail(text);
    return v;
  }
  std::string ConvertToString(const Vec& value) const override {
    std::string out;
    for (std::size_t i = 0; i < N; ++i) {
      if (i) out += delimiter_;
      out += fmt::format("{}", value[static_cast<typename Vec::length_type>(i)]);
    }
    return out;
  }

 private:
  char delimiter_;
};

// std::optional<U>: an empty cell is none; anything else is read as U.
template <class U>
class NullableConverter final : public TypeConverter<std::optional<U>> {
 public:
  explicit NullableConverter(ConverterPtr<U> underlying) : underlying_(std::move(underlying)) {}
  std::optional<U> ConvertFromString(std::string_view text) const override {
    if (text.empty()) return std::nullopt;
    return underlying_.FromString(text);
  }
  std::string ConvertToString(const std::optional<U>& value) const override {
    return value ? underlying_->ConvertToString(*value) : std::string();
  }

 private:
  ElementConverter<U> underlying_;
};

// An enum with a name table: an enumerator name (case-sensitive, blanks
// around allowed) or its integer value; a flags enum also reads "A, B".
template <NamedEnum E>
class EnumConverter final : public TypeConverter<E> {
  using U = std::underlying_type_t<E>;

 public:
  E ConvertFromString(std::string_view text) const override {
    std::string_view trimmed = TrimBlanks(text);
    if (auto value = EnumFromName<E>(trimmed)) return *value;
    U number{};
    if (detail::ParseNumber(trimmed, number)) return static_cast<E>(number);
    if constexpr (EnumNames<E>::kIsFlags) {
      U bits{};
      bool ok = !trimmed.empty();
      SplitCell(trimmed, ',', [&](std::string_view piece) {
        auto value = EnumFromName<E>(TrimBlanks(piece));
        if (!value) ok = false;
        else bits = static_cast<U>(bits | static_cast<U>(*value));
      });
      if (ok) return static_cast<E>(bits);
    }
    this->Fail(text);
  }
  std::string ConvertToString(const E& value) const override {
    if (auto name = EnumName(value); !name.empty()) return std::string(name);
    if constexpr (EnumNames<E>::kIsFlags) {
      U rest = static_cast<U>(value);
      std::string out;
      for (const auto& entry : EnumNames<E>::kEntries) {
        U bit = static_cast<U>(entry.value);
        if (bit != 0 && (rest & bit) == bit) {
          if (!out.empty()) out += ", ";
          out += entry.name;
          rest = static_cast<U>(rest & ~bit);
        }
      }
      if (rest == 0 && !out.empty()) return out;
    }
    return fmt::format("{}", static_cast<U>(value));
  }
};

// Sets and other collections without a converter of their own.
template <class T>
class EnumerableConverter final : public TypeConverter<T> {
 public:
  static constexpr const char* kMessage =
      "Converting IEnumerable types is not supported for a single field. If you want to do this, create your "
      "own ITypeConverter and register it in the TypeConverterFactory by calling AddConverter.";
  T ConvertFromString(std::string_view) const override { throw ConversionError(kMessage); }
  std::string ConvertToString(const T&) const override { throw ConversionError(kMessage); }
};

// A type that has neither a registered converter nor a JSON form.
template <class T>
class MissingConverter final : public TypeConverter<T> {
 public:
  T ConvertFromString(std::string_view text) const override {
    throw ConversionError(fmt::format("{}    Reason: no converter is registered for this type\n",
                                      ConversionFailedMessage(text, QualifiedTypeName<T>())));
  }
  std::string ConvertToString(const T&) const override {
    throw ConversionError(fmt::format("No converter is registered for {}", QualifiedTypeName<T>()));
  }
};

}  // namespace corbelin::blueprint
