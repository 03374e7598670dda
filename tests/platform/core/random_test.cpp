/*
 * Checks the seeded random source and the GUID source: range bounds, repeatable draws, and the
 * form and order of GUIDs.
 */
#include "platform/core/random.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace platform {
namespace {

TEST(RandomTest, IntRangeStaysInItsBoundsAndReachesEveryValue) {
  Random random(42);
  struct Case {
    int lo;
    int hi;
  };
  // The upper bound is exclusive, so {5, 6} can give only 5. The last case spans 4294967295
  // values, more than an int holds, hence the wider type for the span.
  for (const Case& c : std::vector<Case>{{0, 3}, {-2, 2}, {5, 6}, {INT32_MIN, INT32_MAX}}) {
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
      const int v = random.IntRange(c.lo, c.hi);
      ASSERT_GE(v, c.lo);
      ASSERT_LT(v, c.hi);
      seen.insert(v);
    }
    const long long span = static_cast<long long>(c.hi) - c.lo;
    // Only the small ranges can be fully covered by 2000 draws.
    if (span <= 4) {
      EXPECT_EQ(static_cast<long long>(seen.size()), span);
    }
  }
  EXPECT_EQ(random.IntRange(3, 3), 3) << "an empty range gives its lower bound";
  // A reversed range counts as empty too.
  EXPECT_EQ(random.IntRange(3, 1), 3);
}

TEST(RandomTest, FloatRangeIncludesBothBounds) {
  Random random(7);
  for (int i = 0; i < 2000; ++i) {
    const float v = random.FloatRange(-1.0F, 1.0F);
    ASSERT_GE(v, -1.0F);
    ASSERT_LE(v, 1.0F);
  }
  EXPECT_EQ(random.FloatRange(2.5F, 2.5F), 2.5F);
}

TEST(RandomTest, TheSameSeedGivesTheSameDraws) {
  Random a(99);
  Random b(1);
  // Seeding an existing generator must equal constructing it with that seed; the earlier seed of 1
  // leaves no trace.
  b.Seed(99);
  GuidSource ga(5);
  GuidSource gb(5);
  for (int i = 0; i < 100; ++i) {
    ASSERT_EQ(a.IntRange(0, 1000), b.IntRange(0, 1000));
    ASSERT_EQ(ga.NewGuid(), gb.NewGuid());
  }
}

TEST(GuidTest, NewGuidsAreVersionFourAndOrderedLikeTheirText) {
  GuidSource source(3);
  std::vector<Guid> guids;
  for (int i = 0; i < 200; ++i) guids.push_back(source.NewGuid());
  for (const Guid& g : guids) {
    const std::string text = g.ToString();
    ASSERT_EQ(text.size(), 36u);
    // Character 14 opens the third group and holds the version; character 19 opens the fourth,
    // where the variant bits 10 allow 8, 9, a or b.
    EXPECT_EQ(text[14], '4');
    EXPECT_NE(std::string("89ab").find(text[19]), std::string::npos) << text;
  }
  // Comparing two neighbours must agree with comparing their text.
  for (std::size_t i = 1; i < guids.size(); ++i) {
    EXPECT_EQ(guids[i - 1] < guids[i], guids[i - 1].ToString() < guids[i].ToString());
  }
  EXPECT_EQ((Guid{0x0123456789ABCDEFULL, 0xFEDCBA9876543210ULL}).ToString(), "01234567-89ab-cdef-fedc-ba9876543210");
}

}  // namespace
}  // namespace platform
