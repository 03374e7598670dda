#pragma once
// Every table of the template and the game read from the shipped CSV files
// under resources/BlueprintData, through the tables' own readers, as the
// loader does in resource mode. The colour converter is registered first,
// as the project context does.

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <tuple>

#include "corbelin/blueprint/converter/type_converter_cache.h"
#include "halvane/blueprints/template_blueprints.h"
#include "pellucor/blueprints/color_converter.h"
#include "pellucor/blueprints/game_blueprints.h"
#include "support/source_tree.h"

namespace pellucor::testing {

inline std::filesystem::path BlueprintFolder() {
  return test_support::ShippedResources() / "BlueprintData";
}

// The text of a shipped table; empty when the file is missing.
inline std::string ReadShippedCsv(std::string_view dataPath) {
  std::ifstream in(BlueprintFolder() / (std::string(dataPath) + ".csv"), std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

inline void RegisterColorConverter() {
  corbelin::blueprint::TypeConverterCache::Shared().AddConverter<platform::Color>(
      std::make_shared<ColorConverter>());
}

template <class T>
std::shared_ptr<T> ReadShipped() {
  RegisterColorConverter();
  auto table = std::make_shared<T>();
  // Through the table interface: the reader code is compiled with the table.
  corbelin::blueprint::IGenericBlueprintReader& reader = *table;
  reader.DeserializeFromCsv(ReadShippedCsv(corbelin::blueprint::GetBlueprintReaderAttribute<T>()->DataPath));
  return table;
}

template <class List>
struct ShippedTableSet;
template <class... Ts>
struct ShippedTableSet<corbelin::blueprint::BlueprintTableList<Ts...>> {
  std::tuple<std::shared_ptr<Ts>...> tables{ReadShipped<Ts>()...};
  template <class T>
  const T& Get() const {
    return *std::get<std::shared_ptr<T>>(tables);
  }
};

using AllTables = corbelin::blueprint::JoinBlueprintTables<halvane::HalvaneBlueprintTables, PellucorBlueprintTables>;
using ShippedTables = ShippedTableSet<AllTables>;

}  // namespace pellucor::testing
