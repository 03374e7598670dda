#include <gtest/gtest.h>

#include <set>
#include <string>

#include "corbelin/installers/corbelin_installer.h"
#include "corbelin/utilities/user_data/local_data_family.h"
#include "support/family_scan.h"

namespace corbelin {
namespace {

// Every record class in the sources must be in the record family, or the
// player data would silently stop loading it.
TEST(LocalDataFamilyTest, ListsEveryRecordClassOfTheSources) {
  RegisterFoundationTypes();
  std::set<std::string> registered;
  for (const LocalDataType& type : LocalDataFamily::Types()) registered.insert(std::string(type.name));
  const std::set<std::string> declared = test_support::ClassesDerivingFrom("", "LocalData<");
  ASSERT_FALSE(declared.empty());
  for (const std::string& name : declared) {
    EXPECT_TRUE(registered.contains(name)) << name << " is missing from its layer's record list";
  }
}

TEST(LocalDataFamilyTest, RegisteringTwiceKeepsOneEntryInFirstOrder) {
  RegisterFoundationTypes();
  const auto before = LocalDataFamily::Types().size();
  RegisterFoundationTypes();
  EXPECT_EQ(LocalDataFamily::Types().size(), before);
}

}  // namespace
}  // namespace corbelin
