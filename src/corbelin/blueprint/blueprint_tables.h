#pragma once
// The family of blueprint table classes, listed explicitly (no reflection).
// Each layer lists its own tables in one list; the app joins the lists, and
// the blueprint installer binds and the loader reads every class of the
// joined list, in list order. Adding a class to its layer's list is the only
// change needed to have it bound and loaded.
//
//   using HalvaneBlueprintTables = BlueprintTableList<HalvaneItemBlueprint, HalvaneShopBlueprint>;
//   using AppBlueprintTables = JoinBlueprintTables<CorbelinBlueprintTables, HalvaneBlueprintTables>;

#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

#include "corbelin/blueprint/reader/blueprint_reader_attribute.h"
#include "corbelin/blueprint/reader/generic_blueprint_reader.h"
#include "corbelin/blueprint/type_name.h"

namespace corbelin::blueprint {

// What the loader knows of one listed table class without an instance.
struct BlueprintTableInfo {
  std::string_view QualifiedName;
  std::string_view ShortName;
  // The class's own BlueprintReaderAttribute; none when it declares none.
  std::optional<BlueprintReaderInfo> Attribute;
};

template <class... TTables>
struct BlueprintTableList {
  static_assert((std::is_base_of_v<IGenericBlueprintReader, TTables> && ...),
                "a blueprint table implements IGenericBlueprintReader");
  static constexpr std::size_t kCount = sizeof...(TTables);

  // Calls f.template operator()<T>() for each table class, in list order.
  template <class F>
  static void ForEach(F&& f) {
    (f.template operator()<TTables>(), ...);
  }

  static std::vector<BlueprintTableInfo> Describe() {
    return {BlueprintTableInfo{QualifiedTypeName<TTables>(), ShortTypeName(QualifiedTypeName<TTables>()),
                               GetBlueprintReaderAttribute<TTables>()}...};
  }
};

namespace detail {
template <class... Lists>
struct JoinTables;
template <>
struct JoinTables<> {
  using type = BlueprintTableList<>;
};
template <class... A>
struct JoinTables<BlueprintTableList<A...>> {
  using type = BlueprintTableList<A...>;
};
template <class... A, class... B, class... Rest>
struct JoinTables<BlueprintTableList<A...>, BlueprintTableList<B...>, Rest...> {
  using type = typename JoinTables<BlueprintTableList<A..., B...>, Rest...>::type;
};
}  // namespace detail

// The lists one after the other.
template <class... Lists>
using JoinBlueprintTables = typename detail::JoinTables<Lists...>::type;

// The foundation's own tables (none); the game's layers add theirs.
using CorbelinBlueprintTables = BlueprintTableList<>;

}  // namespace corbelin::blueprint
