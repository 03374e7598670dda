#pragma once
// Names of enumerators, for enum cells ("Both") and for messages. An enum is
// given its name table once, at global namespace scope:
//
//   CORBELIN_ENUM_NAMES(game::FeatureType, Decoration, SkinShop, PiggyBank, DIY)
//   CORBELIN_FLAGS_ENUM_NAMES(game::UnlockType, None, Coin, Ads)
//
// A flags enum reads "Coin, Ads" as the two flags together and writes its
// set flags the same way.

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>
#include <type_traits>

namespace corbelin::blueprint {

template <class E>
struct EnumEntry {
  E value;
  std::string_view name;
};

// Specialised by the macros below; the primary template has no names.
template <class E>
struct EnumNames;

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires {
  EnumNames<E>::kEntries;
  EnumNames<E>::kIsFlags;
};

namespace detail {
template <class E, std::size_t N>
constexpr std::array<EnumEntry<E>, N> MakeEnumEntries(std::string_view names, const std::array<E, N>& values) {
  std::array<EnumEntry<E>, N> entries{};
  std::size_t start = 0;
  for (std::size_t i = 0; i < N; ++i) {
    std::size_t end = names.find(',', start);
    if (end == std::string_view::npos) end = names.size();
    std::string_view name = names.substr(start, end - start);
    while (!name.empty() && name.front() == ' ') name.remove_prefix(1);
    while (!name.empty() && name.back() == ' ') name.remove_suffix(1);
    entries[i] = {values[i], name};
    start = end + 1;
  }
  return entries;
}
}  // namespace detail

// The enumerator of exactly this name (case-sensitive), if any.
template <NamedEnum E>
constexpr std::optional<E> EnumFromName(std::string_view name) {
  for (const auto& entry : EnumNames<E>::kEntries)
    if (entry.name == name) return entry.value;
  return std::nullopt;
}

// The name of this enumerator; empty when the value has none.
template <NamedEnum E>
constexpr std::string_view EnumName(E value) {
  for (const auto& entry : EnumNames<E>::kEntries)
    if (entry.value == value) return entry.name;
  return {};
}

}  // namespace corbelin::blueprint

#define CORBELIN_DETAIL_ENUM_NAMES(E, FLAGS, ...)                                              \
  template <>                                                                                  \
  struct corbelin::blueprint::EnumNames<E> {                                                   \
    static constexpr bool kIsFlags = FLAGS;                                                    \
    static constexpr auto kEntries = ::corbelin::blueprint::detail::MakeEnumEntries(#__VA_ARGS__, \
        [] {                                                                                   \
          using enum E;                                                                        \
          return std::array{__VA_ARGS__};                                                      \
        }());                                                                                  \
  };

// Declares the enumerator names of E (listed in any order, each once).
#define CORBELIN_ENUM_NAMES(E, ...) CORBELIN_DETAIL_ENUM_NAMES(E, false, __VA_ARGS__)
// The same for an enum whose values are bit flags.
#define CORBELIN_FLAGS_ENUM_NAMES(E, ...) CORBELIN_DETAIL_ENUM_NAMES(E, true, __VA_ARGS__)
