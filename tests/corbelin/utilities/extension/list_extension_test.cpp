#include "corbelin/utilities/extension/list_extension.h"

#include <gtest/gtest.h>

#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "corbelin/utilities/extension/instrumented_sequence.h"

namespace corbelin {
namespace {

class ListExtensionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::GuidSource::Global().Seed(1234);
    platform::Random::Global().Seed(5678);
  }

  template <class F>
  static std::map<std::string, int> Tally(int draws, F&& pick) {
    std::map<std::string, int> counts;
    for (int i = 0; i < draws; ++i) ++counts[pick()];
    return counts;
  }
};

constexpr int kDraws = 30000;
constexpr double kTolerance = 0.02;

TEST_F(ListExtensionTest, PickRandomChoosesByPosition) {
  const std::vector<std::string> source = {"a", "a", "b"};
  const auto counts = Tally(kDraws, [&] { return ListExtension::PickRandom(source); });
  EXPECT_NEAR(counts.at("a") / double(kDraws), 2.0 / 3.0, kTolerance);
  EXPECT_EQ(ListExtension::PickRandom(std::vector<std::string>{"only"}), "only");
}

TEST_F(ListExtensionTest, PickRandomReadsTheSourceOnceAndFailsWhenEmpty) {
  auto journal = std::make_shared<testing::Journal>();
  const Seq<int> source = testing::Instrumented<int>("S", {1, 2, 3}, journal);
  const int picked = ListExtension::PickRandom(source);
  EXPECT_TRUE(picked >= 1 && picked <= 3);
  EXPECT_EQ(journal->events, (std::vector<std::string>{"S.open", "S.next", "S.next", "S.next", "S.next",
                                                       "S.release"}));
  try {
    ListExtension::PickRandom(std::vector<int>{});
    FAIL() << "expected a failure";
  } catch (const InvalidOperationError& e) {
    EXPECT_STREQ(e.what(), "Sequence contains no elements");
  }
}

TEST_F(ListExtensionTest, PickRandomOrDefaultChoosesAmongDistinctValues) {
  const std::vector<std::string> source = {"a", "a", "b"};
  const auto counts = Tally(kDraws, [&] { return ListExtension::PickRandomOrDefault(source, std::string("d")); });
  EXPECT_EQ(counts.count("d"), 0u) << "the default is never picked from a non-empty source";
  EXPECT_NEAR(counts.at("a") / double(kDraws), 0.5, kTolerance);
  EXPECT_EQ(ListExtension::PickRandomOrDefault(std::vector<std::string>{}, std::string("d")), "d");
}

TEST_F(ListExtensionTest, RandomElementDrawsEveryPosition) {
  const std::vector<std::string> list = {"x", "y", "z"};
  const auto counts = Tally(kDraws, [&] { return ListExtension::RandomElement(list); });
  for (const auto& value : list) EXPECT_NEAR(counts.at(value) / double(kDraws), 1.0 / 3.0, kTolerance);
  EXPECT_EQ(ListExtension::RandomElement(std::vector<int>{4}), 4);
  EXPECT_THROW(ListExtension::RandomElement(std::vector<int>{}), std::out_of_range);
}

TEST_F(ListExtensionTest, TryInsertInsertsInRangeAndAppendsOtherwise) {
  struct Case {
    int index;
    std::vector<int> expected;
  };
  const std::vector<Case> cases = {
      {0, {9, 1, 2, 3}}, {1, {1, 9, 2, 3}}, {2, {1, 2, 9, 3}},
      {3, {1, 2, 3, 9}}, {7, {1, 2, 3, 9}}, {-1, {1, 2, 3, 9}},
  };
  for (const Case& c : cases) {
    std::vector<int> list = {1, 2, 3};
    ListExtension::TryInsert(list, 9, c.index);
    EXPECT_EQ(list, c.expected) << "index " << c.index;
  }
  std::vector<int> empty;
  ListExtension::TryInsert(empty, 9, 0);
  EXPECT_EQ(empty, (std::vector<int>{9}));
}

}  // namespace
}  // namespace corbelin
