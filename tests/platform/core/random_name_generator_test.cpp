// First names by kind: the pet names of kind 0 (and of unknown kinds), the
// people's names of the seven regions, and seeded replay.

#include "platform/core/random_name_generator.h"

#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/random.h"

namespace platform {
namespace {

// Collects the distinct names from 2000 draws, enough to expect every name of a list to turn up;
// the set drops repeats.
std::set<std::string> AllNames(int kind) {
  std::set<std::string> names;
  for (int i = 0; i < 2000; ++i) names.insert(RandomNameGenerator::GetRandomName(kind));
  return names;
}

TEST(RandomNameGeneratorTest, EachKindDrawsEveryNameOfItsOwnList) {
  // With a fixed seed the draws repeat, so whether 2000 of them reach every name does not vary
  // from run to run.
  Random::Global().Seed(3);
  const std::set<std::string> pets = AllNames(0);
  EXPECT_EQ(static_cast<int>(pets.size()), RandomNameGenerator::CountNames(0));
  for (int kind : {-1, 8, 42}) {
    EXPECT_EQ(AllNames(kind), pets) << "kind " << kind << " draws from the pet names";
    EXPECT_EQ(RandomNameGenerator::CountNames(kind), RandomNameGenerator::CountNames(0));
  }
  // Starts with the pet names, so a name shared between two lists, pets included, makes the insert
  // below report a repeat.
  std::set<std::string> seen = pets;
  for (int kind = 1; kind <= RandomNameGenerator::kRegionKinds; ++kind) {
    const std::set<std::string> names = AllNames(kind);
    EXPECT_EQ(static_cast<int>(names.size()), RandomNameGenerator::CountNames(kind)) << "kind " << kind;
    for (const std::string& name : names) {
      EXPECT_FALSE(name.empty());
      EXPECT_TRUE(seen.insert(name).second) << name << " of kind " << kind << " is in another list";
    }
  }
}

TEST(RandomNameGeneratorTest, SeededRunDrawsTheSameNames) {
  // Reseeds on each call, so both calls start from the same state; otherwise the second would
  // carry on where the first stopped.
  auto draw = [] {
    Random::Global().Seed(99);
    std::vector<std::string> names;
    for (int kind = 0; kind <= RandomNameGenerator::kRegionKinds; ++kind) names.push_back(RandomNameGenerator::GetRandomName(kind));
    return names;
  };
  EXPECT_EQ(draw(), draw());
}

}  // namespace
}  // namespace platform
