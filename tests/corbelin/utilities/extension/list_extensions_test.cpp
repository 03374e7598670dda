#include "corbelin/utilities/extension/list_extensions.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace corbelin {
namespace {

TEST(ListExtensionsTest, ForEachVisitsEveryElementInOrderAndStopsAtAFailure) {
  std::vector<int> list = {1, 2, 3};
  std::vector<int> seen;
  ListExtensions::ForEach(list, [&seen](int v) { seen.push_back(v); });
  EXPECT_EQ(seen, list);

  seen.clear();
  EXPECT_THROW(ListExtensions::ForEach(list,
                                       [&seen](int v) {
                                         seen.push_back(v);
                                         if (v == 2) throw std::runtime_error("stop");
                                       }),
               std::runtime_error);
  EXPECT_EQ(seen, (std::vector<int>{1, 2}));

  std::vector<int> empty;
  ListExtensions::ForEach(empty, [](int) { FAIL(); });
}

TEST(ListExtensionsTest, ForEachFailsWhenTheActionChangesTheList) {
  std::vector<int> list = {1, 2, 3};
  int calls = 0;
  EXPECT_THROW(ListExtensions::ForEach(list,
                                       [&](int) {
                                         ++calls;
                                         list.push_back(0);
                                       }),
               InvalidOperationError);
  EXPECT_EQ(calls, 1);
}

TEST(ListExtensionsTest, FirstIndexFindsTheSmallestMatchingPosition) {
  struct Case {
    std::vector<int> list;
    int wanted;
    int index;
    int tested;
  };
  const std::vector<Case> cases = {
      {{}, 1, -1, 0}, {{5, 1, 1}, 1, 1, 2}, {{1}, 1, 0, 1}, {{2, 3}, 1, -1, 2},
  };
  for (const Case& c : cases) {
    int tested = 0;
    EXPECT_EQ(ListExtensions::FirstIndex(c.list,
                                         [&](int v) {
                                           ++tested;
                                           return v == c.wanted;
                                         }),
              c.index);
    EXPECT_EQ(tested, c.tested) << "later elements are not tested";
  }
}

TEST(ListExtensionsTest, GetOrDefaultNeverAdds) {
  const std::map<std::string, int> dictionary = {{"a", 1}};
  EXPECT_EQ(ListExtensions::GetOrDefault(dictionary, "a"), 1);
  EXPECT_EQ(ListExtensions::GetOrDefault(dictionary, "b"), 0);
  EXPECT_EQ(dictionary.size(), 1u);

  const std::map<std::optional<int>, std::string> byOptional = {{std::nullopt, "stored under null"}, {3, "three"}};
  EXPECT_EQ(ListExtensions::GetOrDefault(byOptional, std::nullopt), "") << "an empty key is never looked up";
  EXPECT_EQ(ListExtensions::GetOrDefault(byOptional, 3), "three");
}

}  // namespace
}  // namespace corbelin
