#pragma once
// Walking the values of an enumeration without the members it marks as
// excluded. An enumeration carries the mark by a specialisation, next to its
// name table (blueprint/converter/enum_names.h):
//
//   CORBELIN_ENUM_NAMES(game::Tab, Home, Shop, Debug, Hidden)
//   CORBELIN_ENUM_ENUMERABLE_EXCLUDE(game::Tab, "Debug", "Hidden")
//
// The exclusion is by member name (exact, case-sensitive); a value's text
// form is its member's name, or its number in decimal when it has none (or
// the enumeration has no name table).

#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_set>
#include <utility>

#include "corbelin/blueprint/converter/enum_names.h"
#include "corbelin/utilities/extension/sequence.h"
#include "corbelin/utilities/extension/sequence_operators.h"

namespace corbelin {

// The mark of an enumeration: the names of the members to skip.
class EnumEnumerableExcludeAttribute {
 public:
  // Excludes nothing.
  EnumEnumerableExcludeAttribute() = default;
  EnumEnumerableExcludeAttribute(std::initializer_list<std::string_view> names) {
    for (std::string_view name : names) exclusions.emplace(name);
  }

  std::unordered_set<std::string> exclusions;

  template <class TEnum>
  bool IsExcluded(TEnum enumValue) const {
    return exclusions.count(TextForm(enumValue)) > 0;
  }

  template <class TEnum>
  static std::string TextForm(TEnum value) {
    static_assert(std::is_enum_v<TEnum>);
    if constexpr (blueprint::NamedEnum<TEnum>) {
      const std::string_view name = blueprint::EnumName(value);
      if (!name.empty()) return std::string(name);
    }
    return std::to_string(static_cast<long long>(static_cast<std::underlying_type_t<TEnum>>(value)));
  }
};

// Specialised by CORBELIN_ENUM_ENUMERABLE_EXCLUDE; an enumeration without
// it carries no mark.
template <class TEnum>
struct EnumEnumerableExclude;

template <class TEnum>
concept MarkedEnum = requires { EnumEnumerableExclude<TEnum>::Attribute(); };

class EnumEnumerableExtensions {
 public:
  // executionPerItem(value) for every value of `enums` that is not excluded,
  // in order, at call time (the mark is looked up once).
  template <class Source, class Action>
  static void ForEachWithoutExclusions(Source&& enums, Action&& executionPerItem) {
    using TEnum = SeqElementT<Source>;
    const EnumEnumerableExcludeAttribute mark = MarkOf<TEnum>();
    Walk(enums, [&](const TEnum& value) {
      if (!mark.IsExcluded(value)) executionPerItem(value);
    });
  }

  // The values of `enums` that are not excluded, lazily (the mark is found at
  // the call). `selector` is accepted but not consulted: the result holds the
  // values themselves.
  template <class Source, class Selector>
  static Seq<SeqElementT<Source>> WithoutExclusions(Source&& enums, Selector&& selector) {
    using TEnum = SeqElementT<Source>;
    (void)selector;
    const EnumEnumerableExcludeAttribute mark = MarkOf<TEnum>();
    return seq::Where(std::forward<Source>(enums), [mark](const TEnum& value) { return !mark.IsExcluded(value); });
  }

  template <class TEnum>
  static EnumEnumerableExcludeAttribute MarkOf() {
    if constexpr (MarkedEnum<TEnum>) {
      return EnumEnumerableExclude<TEnum>::Attribute();
    } else {
      return EnumEnumerableExcludeAttribute();
    }
  }
};

}  // namespace corbelin

#define CORBELIN_ENUM_ENUMERABLE_EXCLUDE(E, ...)                                    \
  template <>                                                                       \
  struct corbelin::EnumEnumerableExclude<E> {                                       \
    static ::corbelin::EnumEnumerableExcludeAttribute Attribute() { return {__VA_ARGS__}; } \
  };
