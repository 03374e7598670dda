// The state lists of the cut-scene mode and the adoption hold every
// concrete state class of their contracts.

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "pellucor/main/gameplay/adopt_cat/adopt_cat_state_family.h"
#include "pellucor/main/gameplay/cut_scene/cut_scene_state_family.h"
#include "platform/di/type_name.h"
#include "support/family_scan.h"

namespace pellucor {
namespace {

// Compares the state lists that the code iterates over with the class names a scan finds for their
// base classes, so a state declared but left off its list makes the two sets differ.
TEST(StoryFamiliesTest, EveryCutSceneStateAndEveryAdoptionStateIsListed) {
  std::set<std::string> cutSceneStates;
  CutSceneStates::ForEach([&]<class T>() { cutSceneStates.insert(platform::ShortTypeName(typeid(T))); });
  std::set<std::string> declared = test_support::ClassesDerivingFrom("pellucor", "ICutsceneState");
  // States that derive through an intermediate base are gathered by scanning for that base too;
  // names already in the set stay single.
  declared.merge(test_support::ClassesDerivingFrom("pellucor", "BaseCutsceneState"));
  declared.merge(test_support::ClassesDerivingFrom("pellucor", "EndCutsceneState"));
  // The intermediate bases are not listed as states, so their names must leave the expected set.
  for (const char* abstract : {"BaseCutsceneState", "EndCutsceneState"}) declared.erase(abstract);
  EXPECT_EQ(cutSceneStates, declared);
  // A set folds repeats, so a class listed twice would leave the count above the set's size.
  EXPECT_EQ(CutSceneStates::kCount, cutSceneStates.size());

  std::set<std::string> adoptStates;
  AdoptCatStates::ForEach([&]<class T>() { adoptStates.insert(platform::ShortTypeName(typeid(T))); });
  std::set<std::string> declaredAdopt = test_support::ClassesDerivingFrom("pellucor", "BaseAdoptState");
  declaredAdopt.merge(test_support::ClassesDerivingFrom("pellucor", "IAdoptCatState"));
  declaredAdopt.erase("BaseAdoptState");
  EXPECT_EQ(adoptStates, declaredAdopt);
  EXPECT_EQ(AdoptCatStates::kCount, 9u);
}

}  // namespace
}  // namespace pellucor
