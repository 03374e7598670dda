/*
 * Runs whole loads through BlueprintReaderManager and checks the filled tables, the log lines and
 * the progress signals. The fixture tests write CSV files, register tables, install the container
 * and load, then resolve the tables from the container to see what was read. Their expected totals
 * count the tables the test registered, so adding one changes several numbers. The last test loads
 * nothing and compares the registered table names with the classes found in the sources.
 */
#include "corbelin/blueprint/loader/blueprint_reader_manager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "corbelin/blueprint/loader/blueprint_load_fixture.h"
#include "platform/di/di_container.h"
#include "support/family_scan.h"

namespace corbelin::blueprint {
namespace {

using namespace loader_tables;
using testing::BlueprintLoadTest;

// Gives the size of the list when the line is missing. "Found" is thus an index below the size,
// and a missing line sorts after all others.
std::size_t IndexOf(const std::vector<std::string>& lines, const std::string& text) {
  auto it = std::find(lines.begin(), lines.end(), text);
  return it == lines.end() ? lines.size() : static_cast<std::size_t>(it - lines.begin());
}

TEST_F(BlueprintLoadTest, ResourceModeReadsEveryTableAndReportsInOrder) {
  WriteResource("Items", "Id,Price\nsword,10\nshield,20\n");
  WriteResource("Shop", "Id,Price\nfish,3\n");
  WriteResource("DIY/Steps", "Id,Price\nstep1,1\n");
  WriteResource("Tuning", "Name,Value\nLives,5\n");
  BlueprintTableFamily::AddList<BlueprintTableList<ItemBlueprint, ShopBlueprint, StepBlueprint, TuningBlueprint>>();
  // The default config looks for a zip archive in the data folder. None is there, so the load
  // warns once and goes on from the resources.
  Install(BlueprintConfig{});

  ASSERT_EQ(Load(), nullptr);

  EXPECT_EQ(container_->Resolve<ItemBlueprint>()->GetDataById("shield").Price, 20);
  EXPECT_EQ(container_->Resolve<ShopBlueprint>()->GetDataById("fish").Price, 3);
  EXPECT_EQ(container_->Resolve<StepBlueprint>()->GetDataById("step1").Price, 1);
  EXPECT_EQ(container_->Resolve<TuningBlueprint>()->Lives, 5);

  const auto lines = LogLines();
  const std::string missingArchive = "warning: [BlueprintReader] " + data_.Path().string() +
                                     "/Blueprints_v0.0.1.zip is not exists!!!, Continue load from resource";
  EXPECT_EQ(IndexOf(lines, "log: [BlueprintReader] Start loading"), 0u);
  EXPECT_LT(IndexOf(lines, missingArchive), IndexOf(lines, "log: [BlueprintReader] All blueprint are loaded"));
  // Needed beside the check above, which would also pass if the closing line were missing, since
  // its index would then be the size of the list.
  EXPECT_LT(IndexOf(lines, "log: [BlueprintReader] All blueprint are loaded"), lines.size());
  EXPECT_TRUE(log_->Texts("warning").size() == 1u) << ::testing::PrintToString(lines);
  EXPECT_TRUE(log_->Texts("exception").empty());

  // Load progress: 1 at once, on the main thread.
  ASSERT_EQ(loadProgress_.size(), 1u);
  EXPECT_EQ(loadProgress_[0].percent, 1.0F);
  EXPECT_TRUE(loadProgress_[0].onMain);
  // Read progress: 0 of 4 first (main thread), then 1..4 of 4 one by one.
  ASSERT_EQ(readProgress_.size(), 5u);
  EXPECT_TRUE(readProgress_[0].onMain);
  for (std::size_t i = 0; i < readProgress_.size(); ++i) {
    // The counter must match the position, 0, 1, 2, 3, 4, so a step that is lost, repeated or out
    // of order fails here.
    EXPECT_EQ(readProgress_[i].current, static_cast<std::int32_t>(i));
    EXPECT_EQ(readProgress_[i].max, 4);
  }
  EXPECT_EQ(readProgress_.back().percent, 1.0F);
  // Success once, on the main thread, after the last read.
  ASSERT_EQ(succeeded_.size(), 1u);
  EXPECT_EQ(succeeded_[0].current, 5);
  EXPECT_TRUE(succeeded_[0].onMain);
}

TEST_F(BlueprintLoadTest, TableAddedToItsListIsBoundAndLoadedWithNoOtherChange) {
  WriteResource("Items", "Id,Price\nsword,10\n");
  WriteResource("Packs", "Id,Price\nstarter,99\n");
  // The layer's list grows by one class; nothing else names PackBlueprint.
  using LayerTables = BlueprintTableList<ItemBlueprint, PackBlueprint>;
  BlueprintTableFamily::AddList<LayerTables>();
  Install(BlueprintConfig{});
  // Resolved before the load on purpose. The load fills this same instance, so the pointer sees
  // the row for starter afterwards.
  auto pack = container_->TryResolve<PackBlueprint>();
  ASSERT_NE(pack, nullptr);
  EXPECT_EQ(pack, container_->Resolve<PackBlueprint>());  // one cached instance

  ASSERT_EQ(Load(), nullptr);
  EXPECT_EQ(pack->GetDataById("starter").Price, 99);
  EXPECT_EQ(readProgress_.back().current, 2);
}

TEST_F(BlueprintLoadTest, SkippedAndFailedTablesAreReportedAndTheLoadStillSucceeds) {
  WriteResource("Items", "Id,Price\nsword,10\n");
  WriteResource("Keyless", "Name,Price\nsword,10\n");   // no key column
  WriteResource("Repeated", "Id,Price\na,1\na,2\n");    // a repeated key
  WriteResource("ServerOnly", "Id,Price\nx,1\n");
  // Six tables here and LateBlueprint below make the 7 in the summary: one is read, three are
  // passed over (undeclared, server, late), one has no resource and two fail while being read.
  BlueprintTableFamily::AddList<BlueprintTableList<ItemBlueprint, UndeclaredBlueprint, ServerBlueprint,
                                                   KeylessBlueprint, MissingBlueprint, RepeatedKeyBlueprint>>();
  Install(BlueprintConfig{});
  BlueprintTableFamily::Add<LateBlueprint>();  // registered after the container was built

  ASSERT_EQ(Load(), nullptr);

  const auto lines = LogLines();
  const auto has = [&](const std::string& line) { return IndexOf(lines, line) < lines.size(); };
  EXPECT_TRUE(has("warning: [BlueprintReader] Class loader_tables::UndeclaredBlueprint does not have "
                  "BlueprintReaderAttribute yet"));
  EXPECT_TRUE(has("log: Can not resolve blueprint LateBlueprint"));
  EXPECT_TRUE(has("error: Load Missing blueprint error!!!"));
  EXPECT_TRUE(has("warning: [BlueprintReader] Unable to load Missing from local folder!!!"));
  // Every failed table is logged, after all reads ended and before the end.
  const auto exceptions = log_->Texts("exception");
  ASSERT_EQ(exceptions.size(), 3u) << ::testing::PrintToString(lines);  // the missing resource, then two reads
  // The missing resource is met before the reads begin, so its place is fixed. The two read
  // failures may come in either order, which is why both are searched below.
  EXPECT_NE(exceptions[0].find("There is no resource BlueprintData/Missing.csv"), std::string::npos);
  const bool keyless = exceptions[1].find("Id") != std::string::npos || exceptions[2].find("Id") != std::string::npos;
  const bool repeated = exceptions[1].find("same key") != std::string::npos ||
                        exceptions[2].find("same key") != std::string::npos;
  EXPECT_TRUE(keyless && repeated) << exceptions[1] << " / " << exceptions[2];
  const std::size_t summary = lines.size() - 2;  // just before "All blueprint are loaded"
  // Just the two tables that failed during the read are counted. MissingBlueprint has its own
  // error lines and is not among them.
  EXPECT_NE(lines[summary].find("2 of 7 blueprint(s) failed to load"), std::string::npos) << lines[summary];
  EXPECT_NE(lines[summary].find("KeylessBlueprint"), std::string::npos);
  EXPECT_NE(lines[summary].find("RepeatedKeyBlueprint"), std::string::npos);
  EXPECT_EQ(lines.back(), "log: [BlueprintReader] All blueprint are loaded");

  // Only the good table counted; a server table is skipped without a word.
  EXPECT_EQ(readProgress_.back().current, 1);
  // The total takes in skipped and failed tables, so progress ends at 1 of 7 and never reaches its
  // maximum in this load.
  EXPECT_EQ(readProgress_.back().max, 7);
  EXPECT_EQ(succeeded_.size(), 1u);
  EXPECT_EQ(container_->Resolve<ItemBlueprint>()->GetDataById("sword").Price, 10);
  // Its file exists and holds a row, so a count of 0 shows that the table was skipped.
  EXPECT_EQ(container_->Resolve<ServerBlueprint>()->Count(), 0u);
  // The table with the repeated key keeps what it read before the failure.
  EXPECT_EQ(container_->Resolve<RepeatedKeyBlueprint>()->GetDataById("a").Price, 1);
}

TEST_F(BlueprintLoadTest, ReadsGiveTheSameTablesOnOneThreadAndOnMany) {
  std::string csv = "Id,Price\n";
  // The price equals the number in the id, so looking up item2999 checks the last row as well as
  // the lookup.
  for (int i = 0; i < 3000; ++i) csv += "item" + std::to_string(i) + "," + std::to_string(i) + "\n";
  for (const char* path : {"Items", "Shop", "Packs", "DIY/Steps"}) WriteResource(path, csv);
  BlueprintTableFamily::AddList<BlueprintTableList<ItemBlueprint, ShopBlueprint, PackBlueprint, StepBlueprint>>();
  Install(BlueprintConfig{});
  // Both passes use the same container and tables. A repeated key is an error, so the second pass
  // can give 3000 rows again only if the load starts each table afresh.
  for (int threads : {1, 4}) {
    SCOPED_TRACE(threads);
    Manager()->SetReadConcurrency(threads);
    ASSERT_EQ(Load(), nullptr);
    EXPECT_EQ(container_->Resolve<ItemBlueprint>()->Count(), 3000u);
    EXPECT_EQ(container_->Resolve<StepBlueprint>()->GetDataById("item2999").Price, 2999);
    // The last entry belongs to the current pass, as the list still holds the signals of the
    // earlier one.
    EXPECT_EQ(readProgress_.back().current, 4);
  }
}

// Every table class in the sources must be in its layer's table list, or it
// would silently never be read.
TEST(BlueprintTableFamilyTest, ListsEveryTableClassOfTheSources) {
  // Empties the family first, so that the names come from the registration alone and not from
  // tables another test added.
  BlueprintTableFamily::ClearForTests();
  RegisterFoundationTypes();
  std::set<std::string> registered;
  for (const BlueprintTableType& type : BlueprintTableFamily::Types()) registered.insert(type.shortName);
  // Matches classes that name one of the two reader bases directly. A class that derives from
  // another table, as UndeclaredBlueprint does, does not fit the pattern.
  std::set<std::string> declared = test_support::ClassesDerivingFrom("", "GenericBlueprintReaderBy(?:Row|Col)<");
  // Checks one direction: a declared class must be registered, while a registered name that is not
  // among the declared ones passes unnoticed.
  for (const std::string& name : declared) {
    EXPECT_TRUE(registered.contains(name)) << name << " is missing from its layer's table list";
  }
}

}  // namespace
}  // namespace corbelin::blueprint
