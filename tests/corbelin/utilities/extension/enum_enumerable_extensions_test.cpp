/*
 * Checks the filter that skips enum members whose text form is listed in an exclusion mark
 * attached to the enum type. The mark is declared by macro at global scope and looked up by type,
 * so the tests pass no exclusions at the call. They cover named members, a type without a mark and
 * values that have no name.
 */
#include "corbelin/utilities/extension/enum_enumerable_extensions.h"

#include <gtest/gtest.h>

#include <vector>

namespace corbelin::testing {
enum class Tab { Home, Shop, Debug, Hidden };
enum class Plain { One, Two };
// No names are registered for this enum, so its values are compared by their number as text; High
// has the text form 2.
enum class Odd { Low = 1, High = 2 };
}  // namespace corbelin::testing

CORBELIN_ENUM_NAMES(corbelin::testing::Tab, Home, Shop, Debug, Hidden)
CORBELIN_ENUM_ENUMERABLE_EXCLUDE(corbelin::testing::Tab, "Debug", "Hidden", "Debug", "shop", "Missing")
CORBELIN_ENUM_ENUMERABLE_EXCLUDE(corbelin::testing::Odd, "7")

namespace corbelin {
namespace {

using testing::Tab;

TEST(EnumEnumerableExtensionsTest, MarkedMembersAreSkippedWherevertheyOccur) {
  const std::vector<Tab> tabs = {Tab::Debug, Tab::Home, Tab::Hidden, Tab::Shop, Tab::Home, Tab::Debug};
  std::vector<Tab> walked;
  EnumEnumerableExtensions::ForEachWithoutExclusions(tabs, [&walked](Tab t) { walked.push_back(t); });
  const std::vector<Tab> kept = {Tab::Home, Tab::Shop, Tab::Home};
  EXPECT_EQ(walked, kept) << "a name differing only in case, or naming no member, excludes nothing";
  EXPECT_EQ(EnumEnumerableExtensions::WithoutExclusions(tabs, [](Tab t) { return static_cast<int>(t); }).ToList(),
            kept);

  const auto mark = EnumEnumerableExtensions::MarkOf<Tab>();
  // Five strings were listed and Debug appears twice, which leaves four. The entries that match no
  // member are still counted.
  EXPECT_EQ(mark.exclusions.size(), 4u) << "duplicates collapse";
  EXPECT_TRUE(mark.IsExcluded(Tab::Hidden));
}

TEST(EnumEnumerableExtensionsTest, UnmarkedTypesPassEverythingAndUnnamedValuesUseTheirNumber) {
  const std::vector<testing::Plain> plain = {testing::Plain::Two, testing::Plain::One};
  std::vector<testing::Plain> walked;
  EnumEnumerableExtensions::ForEachWithoutExclusions(plain, [&](testing::Plain p) { walked.push_back(p); });
  EXPECT_EQ(walked, plain);

  // The cast makes a value with no enumerator. Its text form is 7, which the mark on Odd lists, so
  // it is the only one of the three dropped.
  const std::vector<testing::Odd> odd = {testing::Odd::Low, static_cast<testing::Odd>(7), testing::Odd::High};
  EXPECT_EQ(EnumEnumerableExtensions::WithoutExclusions(odd, [](testing::Odd) { return 0; }).ToList(),
            (std::vector<testing::Odd>{testing::Odd::Low, testing::Odd::High}));
  EXPECT_EQ(EnumEnumerableExcludeAttribute::TextForm(testing::Odd::High), "2");

  // The filter reads its source at each pass.
  std::vector<Tab> live = {Tab::Home};
  // View refers to the vector instead of copying it, so the two elements pushed after this call
  // still reach the filter: Debug is dropped and Shop is kept.
  const auto lazy = EnumEnumerableExtensions::WithoutExclusions(Seq<Tab>::View(live), [](Tab) { return 0; });
  live.push_back(Tab::Debug);
  live.push_back(Tab::Shop);
  EXPECT_EQ(lazy.ToList(), (std::vector<Tab>{Tab::Home, Tab::Shop}));
}

}  // namespace
}  // namespace corbelin
