/*
 * Checks helpers for vectors and two-dimensional arrays: visiting orders, extremes by score, hash
 * and equality by element, and the creation of arrays. The inputs for the order tests hold values
 * that name their own position, so a wrong order is visible in the result. Many cases fix the
 * behaviour at the edges, such as empty input, ties, NaN scores, null elements and bad indices.
 */
#include "corbelin/utilities/extension/array_extensions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace corbelin {
namespace {

// Value equals index, so a reordered copy reads directly as the list of positions visited.
std::vector<int> Positions(int length) {
  std::vector<int> values(static_cast<std::size_t>(length));
  for (int i = 0; i < length; ++i) values[static_cast<std::size_t>(i)] = i;
  return values;
}

// The element in row 1, column 2 holds "12". Labels stay unique while both indices are below ten.
Array2D<std::string> Labelled(int rows, int columns) {
  Array2D<std::string> array(rows, columns);
  for (int a = 0; a < rows; ++a) {
    for (int b = 0; b < columns; ++b) array(a, b) = std::to_string(a) + std::to_string(b);
  }
  return array;
}

// For length 5 the walk goes 0, 2, 4 and comes back 3, 1. It ends beside its start, and no step is
// longer than 2.
TEST(ArrayExtensionsTest, CurveOrderVisitsEvensUpThenOddsDown) {
  const std::vector<std::vector<int>> orders = {{}, {0}, {0, 1}, {0, 2, 1}, {0, 2, 3, 1}, {0, 2, 4, 3, 1},
                                                {0, 2, 4, 5, 3, 1}};
  // The length doubles as the row of the table above, which has seven rows for lengths 0 to 6.
  for (int length = 0; length <= 6; ++length) {
    const std::vector<int> values = Positions(length);
    EXPECT_EQ(ArrayExtensions::CurveOrder(values).ToList(), orders[static_cast<std::size_t>(length)]) << length;
  }
}

TEST(ArrayExtensionsTest, RowMajorWalkRowsColumnsAndTheirWrites) {
  Array2D<std::string> array = Labelled(2, 3);
  EXPECT_EQ(ArrayExtensions::XYIter(array).ToList(), (std::vector<std::string>{"00", "01", "02", "10", "11", "12"}));
  EXPECT_TRUE(ArrayExtensions::XYIter(Array2D<int>(3, 0)).ToList().empty());

  const Array2D<std::string> tall = Labelled(3, 2);
  // ValuesAtY fixes the second index and walks the first, so it gives a column as long as the
  // number of rows; ValuesAtX does the opposite.
  EXPECT_EQ(ArrayUtil::ValuesAtY(tall, 1).ToList(), (std::vector<std::string>{"01", "11", "21"}));
  EXPECT_EQ(ArrayUtil::ValuesAtX(tall, 2).ToList(), (std::vector<std::string>{"20", "21"}));
  Array2D<std::string> writable = Labelled(3, 2);
  ArrayUtil::SetValuesAtY(writable, 0, std::string("x"));
  EXPECT_EQ(ArrayUtil::ValuesAtY(writable, 0).ToList(), (std::vector<std::string>{"x", "x", "x"}));
  EXPECT_THROW(ArrayUtil::SetValuesAtX(writable, 5, std::string("y")), std::out_of_range);
  Array2D<int> noColumns(3, 0);
  // With no columns there is no element to write, so the same bad row index 5 goes unreported
  // here.
  EXPECT_NO_THROW(ArrayUtil::SetValuesAtX(noColumns, 5, 1));
  // ToList walks the returned sequence, so the check also covers an error that is raised only on
  // reading.
  EXPECT_THROW(ArrayUtil::ValuesAtX(tall, 7).ToList(), std::out_of_range);
}

TEST(ArrayExtensionsTest, ExtremeAndSmallestElements) {
  auto score = [](int v) { return static_cast<double>(v); };
  const std::vector<std::pair<char, float>> maxed = {{'a', 1}, {'b', 3}, {'c', 3}};
  // 'b' and 'c' tie at 3 and the earlier one wins, so an equal score must not replace the current
  // best. MinObj follows the same rule.
  EXPECT_EQ(ArrayExtensions::MaxObj(maxed, [](const auto& p) { return p.second; }).first, 'b');
  const std::vector<std::pair<char, float>> scored = {{'a', 2}, {'b', 1}, {'c', 1}};
  EXPECT_EQ(ArrayExtensions::MinObj(scored, [](const auto& p) { return p.second; }).first, 'b');
  // Empty input gives the default value of the element type, which cannot be told from a real 0.
  EXPECT_EQ(ArrayExtensions::MaxObj(std::vector<int>{}, score), 0);

  // Plain values whose scores are all NaN: none beats the start; references: the first is taken.
  EXPECT_EQ(ArrayExtensions::MaxObj(std::vector<int>{5, 6}, [](int) { return std::nan(""); }), 0);
  const auto first = std::make_shared<int>(1);
  const std::vector<std::shared_ptr<int>> refs = {first, std::make_shared<int>(2)};
  EXPECT_EQ(ArrayExtensions::MaxObj(refs, [](const auto&) { return std::nan(""); }), first);
  // A null best is replaced by the next element whatever its score.
  const std::vector<std::shared_ptr<int>> leadingNull = {nullptr, std::make_shared<int>(-5)};
  // The null scores 0.0 and the second element only -1e300, yet the second one is returned.
  EXPECT_EQ(*ArrayExtensions::MaxObj(leadingNull, [](const auto& p) { return p ? -1e300 : 0.0; }), -5);

  // The value 1 stands at indices 1 and 3; the first is reported.
  EXPECT_EQ(ArrayExtensions::MinIndex(std::vector<int>{3, 1, 2, 1}), 1);
  // Here 0 is not a valid index, so a caller must rule out empty input before using the result.
  EXPECT_EQ(ArrayExtensions::MinIndex(std::vector<int>{}), 0);
  std::vector<std::string> walked;
  ArrayExtensions::ForEachIndex(std::vector<std::string>{"p", "q"},
                                [&](const std::string& s, int i) { walked.push_back(s + std::to_string(i)); });
  EXPECT_EQ(walked, (std::vector<std::string>{"p0", "q1"}));
}

TEST(ArrayExtensionsTest, ElementWiseHashAndEquality) {
  EXPECT_EQ(ArrayExtensions::GetArrayHashCode(std::vector<int>{}), 0);
  const int hashOf7 = static_cast<int>(std::hash<int>{}(7));
  // The value of std::hash differs between libraries, so the expected number is built from it. The
  // sum is done in unsigned, where overflow wraps; in signed arithmetic it would be undefined.
  EXPECT_EQ(ArrayExtensions::GetArrayHashCode(std::vector<int>{7}), static_cast<std::int32_t>(314159U + static_cast<std::uint32_t>(hashOf7)));
  EXPECT_EQ(ArrayExtensions::GetArrayHashCode(std::vector<int>{1, 2, 3}), ArrayExtensions::GetArrayHashCode(std::vector<int>{1, 2, 3}));
  // The same elements in another order give another hash, so the position of an element counts.
  EXPECT_NE(ArrayExtensions::GetArrayHashCode(std::vector<int>{1, 2, 3}), ArrayExtensions::GetArrayHashCode(std::vector<int>{3, 2, 1}));

  EXPECT_TRUE(ArrayExtensions::ArrayEquals(std::vector<int>{}, std::vector<int>{}));
  EXPECT_FALSE(ArrayExtensions::ArrayEquals(std::vector<int>{1}, std::vector<int>{1, 2}));
  EXPECT_TRUE(ArrayExtensions::ArrayEquals(std::vector<std::string>{"a"}, std::vector<std::string>{"a"}));
  const std::vector<int>* missing = nullptr;
  const std::vector<int> some = {1};
  // A null array is an error here, not merely unequal.
  EXPECT_THROW(ArrayExtensions::ArrayEquals(missing, &some), NullReferenceError);
}

TEST(ArrayUtilTest, LastElementAndNewArrays) {
  EXPECT_EQ(ArrayUtil::SecondLast(std::vector<char>{'a', 'b', 'c'}), 'c') << "the last one, as its callers expect";
  EXPECT_EQ(ArrayUtil::SecondLast(std::vector<char>{'a'}), 'a');
  EXPECT_THROW(ArrayUtil::SecondLast(std::vector<char>{}), std::out_of_range);

  EXPECT_TRUE(ArrayUtil::MakeNew<int>(0).empty());
  const auto objects = ArrayUtil::MakeNew<std::shared_ptr<std::string>>(3);
  ASSERT_EQ(objects.size(), 3u);
  // Elements of shared pointer type each get an object of their own, neither null nor shared
  // between slots.
  EXPECT_NE(objects[0], objects[1]);
  EXPECT_NE(objects[2], nullptr);
  // The length is a signed int, so a negative one reaches the function and has to be refused
  // there.
  EXPECT_THROW(ArrayUtil::MakeNew<int>(-1), ArgumentOutOfRangeError);
}

}  // namespace
}  // namespace corbelin
