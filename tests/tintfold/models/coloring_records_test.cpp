/*
 * Checks how the coloring module's saved records turn into JSON and back, and that its record and
 * controller classes are registered. The first test compares exact JSON, because saved data must
 * stay readable. The second compares the registered type families with the classes found deriving
 * from the matching bases, so a class that was declared but not registered is caught.
 */
#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "corbelin/utilities/user_data/local_data_family.h"
#include "halvane/models/controllers/data_controller_family.h"
#include "platform/json/json_error.h"
#include "support/family_scan.h"
#include "tintfold/installers/tintfold_registration.h"
#include "tintfold/models/mirravel_level_data_controller.h"
#include "tintfold/models/mirravel_level_local_data.h"
#include "tintfold/models/mirravel_user_local_data.h"

namespace tintfold {
namespace {

using Status = halvane::LevelData::Status;
using GalleryStatus = MirravelUserLocalData::GalleryStatusTypes;

TEST(ColoringRecordsTest, RecordsAreStoredAsObjectsKeyedByDecimalNumbers) {
  MirravelLevelLocalData level;
  EXPECT_EQ(level.TypeName(), "MirravelLevelLocalData");
  // A fresh record starts at level 1, not 0, with no statuses.
  EXPECT_EQ(level.ToJson(), nlohmann::json::parse(R"({"CurrentLevel": 1, "LevelToStatus": {}})"));
  level.CurrentLevel = 33;
  level.LevelToStatus = {{1, Status::Passed}, {32, Status::Locked}};
  const nlohmann::json levelJson = level.ToJson();
  // Map keys become strings and statuses become their numeric values, here Passed as 1 and Locked
  // as 0. Renumbering the enum would therefore change the meaning of data already saved.
  EXPECT_EQ(levelJson, nlohmann::json::parse(R"({"CurrentLevel": 33, "LevelToStatus": {"1": 1, "32": 0}})"));
  MirravelLevelLocalData levelBack;
  levelBack.FromJson(levelJson);
  EXPECT_EQ(levelBack.CurrentLevel, 33);
  EXPECT_EQ(levelBack.LevelToStatus, level.LevelToStatus);

  MirravelUserLocalData gallery;
  EXPECT_EQ(gallery.TypeName(), "MirravelUserLocalData");
  gallery.IdToStatus = {{3, GalleryStatus::Done}, {4, GalleryStatus::Unlocked}};
  gallery.GalleryProgress = {{3, 4}};
  const nlohmann::json galleryJson = gallery.ToJson();
  // The gallery has its own status enum, in which Unlocked is 1 and Done is 2, so a 1 here does
  // not mean the same as a 1 in the level record.
  EXPECT_EQ(galleryJson, nlohmann::json::parse(R"({"IdToStatus": {"3": 2, "4": 1}, "GalleryProgress": {"3": 4}})"));
  MirravelUserLocalData galleryBack;
  galleryBack.FromJson(galleryJson);
  EXPECT_EQ(galleryBack.IdToStatus, gallery.IdToStatus);
  EXPECT_EQ(galleryBack.GalleryProgress, gallery.GalleryProgress);

  // Text that is no record of the class is refused (the store then starts
  // the record afresh).
  EXPECT_THROW(levelBack.FromJson(nlohmann::json::parse(R"({"LevelToStatus": {"one": 1}})")), platform::JsonError);
  // An array is refused even though it is valid JSON, since a record has to be an object.
  EXPECT_THROW(galleryBack.FromJson(nlohmann::json::parse("[1, 2]")), platform::JsonError);
  // Missing members keep their defaults.
  MirravelLevelLocalData partial;
  partial.FromJson(nlohmann::json::parse(R"({"CurrentLevel": 4})"));
  EXPECT_EQ(partial.CurrentLevel, 4);
  EXPECT_TRUE(partial.LevelToStatus.empty());
}

// Every record class and data controller of the coloring module is listed
// by its registration, so the player-data store loads it and the template
// binds it.
TEST(ColoringRecordsTest, EveryRecordAndControllerOfTheModuleIsRegistered) {
  // Registration has to run before the families are read below.
  RegisterTintfoldTypes();
  std::set<std::string> records;
  for (const auto& type : corbelin::LocalDataFamily::Types()) records.insert(std::string(type.name));
  const auto declaredRecords = test_support::ClassesDerivingFrom("tintfold", "corbelin::LocalData<");
  // The exact count keeps the loop below from passing on an empty scan. It has to be raised when a
  // record class is added.
  ASSERT_EQ(declaredRecords.size(), 2U);
  for (const auto& name : declaredRecords) EXPECT_TRUE(records.contains(name)) << name;

  std::set<std::string> controllers;
  for (const auto& member : corbelin::TypeFamily<halvane::IHalvaneControllerData>::Members()) {
    controllers.insert(member.name);
  }
  const auto declaredControllers = test_support::ClassesDerivingFrom("tintfold", "halvane::IHalvaneControllerData");
  ASSERT_EQ(declaredControllers.size(), 1U);
  for (const auto& name : declaredControllers) {
    bool found = false;
    // Only the end of the registered name is compared, so a name with a namespace in front still
    // matches the declared class.
    for (const auto& registered : controllers) found = found || registered.ends_with(name);
    EXPECT_TRUE(found) << name;
  }
}

}  // namespace
}  // namespace tintfold
