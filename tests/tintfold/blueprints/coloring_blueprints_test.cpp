/*
 * Cross-checks the shipped blueprint tables against one another, against the level and gallery
 * files, and against the module's registration. The first three tests parse the CSV text of the
 * resources straight into fresh tables, without the blueprint loader. The last one compares the
 * classes declared in the sources, the registered types and the CSV files on disk. A new class or
 * a new CSV in the Mirravel folder that the module's type list lacks makes it fail.
 */
#include "tintfold/blueprints/coloring_blueprints.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "corbelin/blueprint/blueprint_errors.h"
#include "corbelin/blueprint/loader/blueprint_table_family.h"
#include "halvane/blueprints/halvane_item_blueprint.h"
#include "halvane/blueprints/halvane_shop_blueprint.h"
#include "platform/resources/resources.h"
#include "support/family_scan.h"
#include "tintfold/content/level_file.h"
#include "tintfold/installers/tintfold_registration.h"

namespace tintfold {
namespace {

template <class T>
std::shared_ptr<T> Shipped() {
  const std::string path = "BlueprintData/" + std::string(T::kBlueprintReader.DataPath) + ".csv";
  std::optional<std::string> text = platform::Resources::ReadText(path);
  EXPECT_TRUE(text.has_value()) << path;
  auto table = std::make_shared<T>();
  // A missing file is only a non-fatal failure, because ASSERT cannot return from a function with
  // a result. The table is then parsed from empty text instead of reading an empty optional.
  table->DeserializeFromCsv(text.value_or(""));
  return table;
}

TEST(ColoringBlueprintsTest, TheShippedLevelTableNumbersAtLeastThirtyLevelsFromOne) {
  const auto levels = Shipped<MirravelLevelDataBlueprint>();
  ASSERT_GE(levels->Count(), 30U);
  for (int level = 1; level <= static_cast<int>(levels->Count()); ++level) {
    // The lookup throws for an absent key, so a gap ends the test: rows 1, 2 and 4 give a Count of
    // 3, and the lookup of 3 throws.
    const MirravelLevelDataRecord& row = (*levels)[level];
    SCOPED_TRACE(row.PrefabName);
    EXPECT_EQ(row.Level, level);
    EXPECT_FALSE(row.Description.empty());
    EXPECT_TRUE(content::LoadLevelFile(row.PrefabName).has_value()) << "no level file";
  }
  EXPECT_THROW((void)(*levels)[0], corbelin::blueprint::BlueprintInvalidDataError);
  // Every shipped level file is a row of the table.
  std::set<std::string> names;
  for (const auto& [level, row] : *levels) names.insert(row.PrefabName);
  for (const std::string& file : content::ShippedLevelNames()) EXPECT_TRUE(names.contains(file)) << file;
}

TEST(ColoringBlueprintsTest, RewardsAreBrushItemsOfTheTemplatesTables) {
  const auto levels = Shipped<MirravelLevelDataBlueprint>();
  const auto items = Shipped<halvane::HalvaneItemBlueprint>();
  const auto shop = Shipped<halvane::HalvaneShopBlueprint>();
  int rewardLevels = 0;
  for (const auto& [level, row] : *levels) {
    // Counts levels, not rewards: a level with two rewards adds one.
    if (!row.Rewards.empty()) ++rewardLevels;
    for (const std::string& id : row.Rewards) {
      SCOPED_TRACE(id);
      // Must be an ASSERT, since the next line dereferences the result.
      ASSERT_NE(items->TryGetValue(id), nullptr);
      EXPECT_EQ(items->TryGetValue(id)->Category, "Brush");
      EXPECT_NE(shop->TryGetValue(id), nullptr);
    }
  }
  EXPECT_GE(rewardLevels, 3);
  // The brush the player starts with.
  bool hasDefault = false;
  // Both conditions must hold in the same row; a default item of another category does not count.
  for (const auto& [id, row] : *items) hasDefault = hasDefault || (row.Category == "Brush" && row.IsDefaultItem);
  EXPECT_TRUE(hasDefault);
}

TEST(ColoringBlueprintsTest, EveryGalleryPictureHasItsFile) {
  const auto gallery = Shipped<GalleryBlueprint>();
  ASSERT_GE(gallery->Count(), 1U);
  bool byLevel = false;
  bool byAd = false;
  std::set<int> ids;
  for (const auto& [id, row] : *gallery) {
    EXPECT_EQ(row.Id, id);
    EXPECT_TRUE(content::LoadGalleryFile(id).has_value()) << id;
    // A row without an unlock level counts as unlocked by an ad. The two flags together demand at
    // least one picture of each kind.
    byLevel = byLevel || row.UnlockAtLevel.has_value();
    byAd = byAd || !row.UnlockAtLevel.has_value();
    ids.insert(id);
  }
  EXPECT_TRUE(byLevel);
  EXPECT_TRUE(byAd);
  for (int id : content::ShippedGalleryIds()) EXPECT_TRUE(ids.contains(id)) << id;
}

TEST(ColoringBlueprintsTest, EveryTableOfTheModuleIsRegisteredAndReadFromTheResources) {
  // Registration has to run before the registry is read below.
  RegisterTintfoldTypes();
  std::set<std::string> registered;
  for (const auto& type : corbelin::blueprint::BlueprintTableFamily::Types()) registered.insert(type.shortName);
  const auto declared =
      test_support::ClassesDerivingFrom("tintfold", "corbelin::blueprint::GenericBlueprintReaderBy");
  EXPECT_EQ(declared.size(), TintfoldBlueprintTables::kCount);
  // Equal counts could hide a swapped name, so each declared name is looked up too. Further
  // registered types are allowed.
  for (const auto& name : declared) EXPECT_TRUE(registered.contains(name)) << name;
  TintfoldBlueprintTables::ForEach([&]<class T>() {
    const auto attribute = corbelin::blueprint::GetBlueprintReaderAttribute<T>();
    // Leaves only the lambda, so the remaining tables are still checked.
    ASSERT_TRUE(attribute.has_value());
    EXPECT_TRUE(attribute->IsLoadFromResource);
    EXPECT_EQ(attribute->Scope, corbelin::blueprint::BlueprintScope::Both);
  });
  // The coloring tables are the files under BlueprintData/Mirravel.
  std::set<std::string> paths;
  TintfoldBlueprintTables::ForEach(
      [&]<class T>() { paths.insert(std::string(corbelin::blueprint::GetBlueprintReaderAttribute<T>()->DataPath)); });
  const std::filesystem::path folder = platform::Resources::Root() / "BlueprintData" / "Mirravel";
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    // The stem drops the extension, which the data path does not carry either.
    EXPECT_TRUE(paths.contains("Mirravel/" + entry.path().stem().string())) << entry.path();
  }
}

}  // namespace
}  // namespace tintfold
