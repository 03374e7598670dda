#pragma once
// The declaration a blueprint table class carries: its CSV file, whether it
// always loads from the app's resources, and where it is used.
//
//   class CatAgeSizeDataBlueprint : public GenericBlueprintReaderByRow<int, CatAgeSizeDataRecord> {
//    public:
//     static constexpr BlueprintReaderAttribute<CatAgeSizeDataBlueprint> kBlueprintReader{
//         "CatAgeSizeData", /*isLoadFromResource=*/true, BlueprintScope::Both};
//   };
//
// The declaration belongs to the class that names itself in it, so a
// subclass of a declared table has none unless it declares its own.

#include <cstdint>
#include <optional>
#include <string_view>
#include <type_traits>

#include "corbelin/blueprint/converter/enum_names.h"

namespace corbelin::blueprint {

// Where a table is used; the loader skips Server tables.
enum class BlueprintScope : std::int32_t { Client = 0, Server = 1, Both = 2, CLI = 3 };

// The values of a table's declaration.
struct BlueprintReaderInfo {
  // The file path without extension, relative to the blueprint folder of the
  // resources and to the root of the archive; may hold "/" folder segments.
  std::string_view DataPath;
  // Always read from the app's resources, also in archive mode.
  bool IsLoadFromResource = false;
  BlueprintScope Scope = BlueprintScope::Client;
};

template <class TTable>
struct BlueprintReaderAttribute : BlueprintReaderInfo {
  using Owner = TTable;
  constexpr BlueprintReaderAttribute(std::string_view dataPath, bool isLoadFromResource, BlueprintScope scope)
      : BlueprintReaderInfo{dataPath, isLoadFromResource, scope} {}
};

// The declaration of exactly TTable (not of a base class), if any.
template <class TTable>
constexpr std::optional<BlueprintReaderInfo> GetBlueprintReaderAttribute() {
  if constexpr (requires { typename std::remove_cvref_t<decltype(TTable::kBlueprintReader)>::Owner; }) {
    if constexpr (std::is_same_v<typename std::remove_cvref_t<decltype(TTable::kBlueprintReader)>::Owner, TTable>)
      return static_cast<const BlueprintReaderInfo&>(TTable::kBlueprintReader);
  }
  return std::nullopt;
}

}  // namespace corbelin::blueprint

CORBELIN_ENUM_NAMES(corbelin::blueprint::BlueprintScope, Client, Server, Both, CLI)
