#include "tintfold/gameplay/jobs/generate_painting_region_job.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <random>
#include <vector>

#include <glm/common.hpp>
#include <oneapi/tbb/task_arena.h>

namespace tintfold {
namespace {

using Polygon = std::vector<glm::vec2>;

std::uint8_t Alpha(const platform::Texture& texture, int x, int y) {
  return texture.Pixels()[static_cast<std::size_t>(y * texture.Width() + x) * 4 + 3];
}

// FNV-1a over the pixels and the required points.
std::uint64_t Hash(const GeneratePaintingRegionJob::Result& result) {
  std::uint64_t hash = 1469598103934665603ULL;
  const auto add = [&](std::uint8_t byte) {
    hash ^= byte;
    hash *= 1099511628211ULL;
  };
  for (std::uint8_t byte : result.texture->Pixels()) add(byte);
  for (const glm::vec2& p : result.points) {
    for (float v : {p.x, p.y}) {
      const auto bits = std::bit_cast<std::uint32_t>(v);
      for (int shift = 0; shift < 32; shift += 8) add(static_cast<std::uint8_t>(bits >> shift));
    }
  }
  return hash;
}

Polygon Star(glm::vec2 centre, float outer, float inner, int points, float turn = 0.0F) {
  Polygon star;
  for (int k = 0; k < 2 * points; ++k) {
    const float r = k % 2 == 0 ? outer : inner;
    const float a = turn + std::numbers::pi_v<float> * static_cast<float>(k) / static_cast<float>(points);
    star.emplace_back(centre.x + r * std::cos(a), centre.y + r * std::sin(a));
  }
  return star;
}

Polygon Circle(glm::vec2 centre, float r, int n) { return Star(centre, r, r, n / 2); }

// The square of the region example: (0, 0) .. (1, 1) in units is (2, 2) ..
// (102, 102) in pixels.
const Polygon kSquare{{2, 2}, {102, 2}, {102, 102}, {2, 102}};

TEST(GeneratePaintingRegionJobTest, TheUnitSquareIsOpaqueWithAGridOfTwentyFiveRequiredPoints) {
  const auto result = GeneratePaintingRegionJob::Generate(kSquare, {});
  ASSERT_NE(result.texture, nullptr);
  EXPECT_EQ(result.texture->Width(), 100);
  EXPECT_EQ(result.texture->Height(), 100);
  EXPECT_EQ(result.texture->ApplyCount(), 1);
  for (std::size_t i = 0; i < result.texture->Pixels().size(); ++i) {
    ASSERT_EQ(result.texture->Pixels()[i], 255) << "byte " << i;
  }
  ASSERT_EQ(result.points.size(), 25U);
  std::size_t n = 0;
  for (int j = 0; j < 5; ++j) {
    for (int i = 0; i < 5; ++i) {
      EXPECT_EQ(result.points[n], glm::vec2(18 + 20 * i, 18 + 20 * j)) << n;
      ++n;
    }
  }
}

bool HasPoint(const GeneratePaintingRegionJob::Result& result, glm::vec2 point) {
  return std::find(result.points.begin(), result.points.end(), point) != result.points.end();
}

TEST(GeneratePaintingRegionJobTest, AMarkerBesideTheEdgeStaysAPinholeWithoutARequiredPoint) {
  // A hole whose left edge is at x = 20.5: the marker (20, 20) is inside the
  // shape, its right neighbour (21, 20) is in the hole.
  const Polygon square{{2, 2}, {62, 2}, {62, 62}, {2, 62}};
  const std::vector<Polygon> holes{{{20.5F, 10}, {30, 10}, {30, 30}, {20.5F, 30}}};
  const auto result = GeneratePaintingRegionJob::Generate(square, holes);
  ASSERT_NE(result.texture, nullptr);
  // Pixel (x, y) stands for (2 + x, 2 + y).
  EXPECT_EQ(Alpha(*result.texture, 18, 18), 0);
  EXPECT_NE(Alpha(*result.texture, 17, 18), 0);
  EXPECT_EQ(Alpha(*result.texture, 19, 18), 0);
  EXPECT_FALSE(HasPoint(result, {18, 18}));
  // The marker (40, 20) has opaque neighbours: a required point, now opaque.
  EXPECT_TRUE(HasPoint(result, {38, 18}));
  EXPECT_NE(Alpha(*result.texture, 38, 18), 0);
}

TEST(GeneratePaintingRegionJobTest, HolesCutPixelsOnlyWhereTheyOverlapTheOutline) {
  // A hole over the middle, and one reaching out past the left side.
  const std::vector<Polygon> holes{{{32, 32}, {72, 32}, {72, 72}, {32, 72}}, {{-20, 80}, {12, 80}, {12, 90}, {-20, 90}}};
  const auto result = GeneratePaintingRegionJob::Generate(kSquare, holes);
  ASSERT_NE(result.texture, nullptr);
  const platform::Texture& t = *result.texture;
  EXPECT_EQ(Alpha(t, 35, 35), 0);     // inside the hole (point 37, 37)
  EXPECT_EQ(Alpha(t, 38, 38), 0);     // on the grid and in the hole: transparent, no point
  EXPECT_NE(Alpha(t, 29, 29), 0);     // beside the hole
  EXPECT_EQ(Alpha(t, 5, 85), 0);      // the part of the second hole inside the square
  EXPECT_NE(Alpha(t, 15, 85), 0);     // right of it
  for (const glm::vec2& p : result.points) {
    EXPECT_FALSE(p.x >= 30 && p.x < 70 && p.y >= 30 && p.y < 70) << p.x << "," << p.y;
  }
  EXPECT_EQ(result.points.size(), 25U - 4U);  // (38|58, 38|58) fall in the hole
  // Empty holes are no holes.
  const auto plain = GeneratePaintingRegionJob::Generate(kSquare, {});
  const auto empty = GeneratePaintingRegionJob::Generate(kSquare, {{}, {}});
  EXPECT_EQ(Hash(plain), Hash(empty));
}

TEST(GeneratePaintingRegionJobTest, AnEdgeOnAPixelRowBelongsToTheRowsBelowIt) {
  // An L: the horizontal edge y = 12 between x = 22 and x = 42.
  const Polygon l{{2, 2}, {42, 2}, {42, 12}, {22, 12}, {22, 32}, {2, 32}};
  const auto result = GeneratePaintingRegionJob::Generate(l, {});
  ASSERT_NE(result.texture, nullptr);
  const platform::Texture& t = *result.texture;
  EXPECT_NE(Alpha(t, 28, 9), 0);   // point (30, 11)
  EXPECT_EQ(Alpha(t, 28, 10), 0);  // point (30, 12): on the edge's row
  EXPECT_NE(Alpha(t, 8, 10), 0);   // point (10, 12): left of the corner
  EXPECT_EQ(Alpha(t, 19, 10), 255);
  EXPECT_EQ(Alpha(t, 20, 10), 0);  // point (22, 12): the vertical edge is not right of itself
}

TEST(GeneratePaintingRegionJobTest, OutlinesWithoutAreaGiveNothingToPaint) {
  // Fewer than three points: a texture of the bounds, all transparent.
  const auto line = GeneratePaintingRegionJob::Generate({{2, 2}, {50, 40}}, {});
  ASSERT_NE(line.texture, nullptr);
  for (std::uint8_t byte : line.texture->Pixels()) ASSERT_EQ(byte, 0);
  EXPECT_TRUE(line.points.empty());
  // Bounds without width or height: no texture at all.
  EXPECT_EQ(GeneratePaintingRegionJob::Generate({{2, 2}, {2, 40}, {2, 60}}, {}).texture, nullptr);
  EXPECT_EQ(GeneratePaintingRegionJob::Generate({}, {}).texture, nullptr);
  EXPECT_FALSE(GeneratePaintingRegionJob::IsPointInPolygon({3, 3}, MyNativeArray<glm::vec2>()));
}

// The batch form fills runs from row tables; it must give the per-pixel
// result exactly, whatever the polygons (off-grid origins, spikes, edges on
// rows, self-crossings).
TEST(GeneratePaintingRegionJobTest, RunsGiveExactlyThePixelsOfThePerPixelRule) {
  std::mt19937 random(20240611);
  std::uniform_real_distribution<float> coordinate(-30.0F, 90.0F);
  for (int round = 0; round < 60; ++round) {
    Polygon outline;
    const int corners = 3 + round % 9;
    for (int k = 0; k < corners; ++k) {
      float x = coordinate(random);
      float y = coordinate(random);
      if (round % 3 == 0) {  // on whole and half pixels: edges on rows and columns
        x = std::round(x * 2) / 2;
        y = std::round(y * 2) / 2;
      }
      outline.emplace_back(x, y);
    }
    std::vector<Polygon> holes;
    if (round % 2 == 1) holes.push_back(Star({coordinate(random), coordinate(random)}, 25, 8, 5));
    std::vector<Polygon> holeBuffers = holes;
    if (holeBuffers.empty()) holeBuffers.emplace_back();
    std::vector<MyNativeArray<glm::vec2>> holeViews;
    for (auto& hole : holeBuffers) holeViews.emplace_back(hole);

    glm::vec2 low = outline.front();
    glm::vec2 high = outline.front();
    for (const auto& p : outline) {
      low = glm::min(low, p);
      high = glm::max(high, p);
    }
    const int width = static_cast<int>(high.x - low.x);
    const int height = static_cast<int>(high.y - low.y);
    if (width <= 0 || height <= 0) continue;
    std::vector<std::uint8_t> perPixel(static_cast<std::size_t>(width * height * 4), 7);
    std::vector<std::uint8_t> runs(perPixel.size(), 7);

    GeneratePaintingRegionJob job;
    job.holes = MyNativeArray<MyNativeArray<glm::vec2>>(holeViews);
    job.origin = low;
    job.points = MyNativeArray<glm::vec2>(outline);
    job.width = width;
    job.pixels = perPixel.data();
    for (int i = 0; i < width * height; ++i) job.Execute(i);

    std::vector<RowCrossings> tables{GeneratePaintingRegionJob::BuildRowCrossings(job.points, low.y, height)};
    for (const auto& view : holeViews) tables.push_back(GeneratePaintingRegionJob::BuildRowCrossings(view, low.y, height));
    job.rows = &tables;
    // Uneven batches, as a scheduler may cut them, with the grid worked out
    // ahead and without.
    const GeneratePaintingRegionJob::Grid grid{job.GridColumns(), job.GridRows(height)};
    for (const GeneratePaintingRegionJob::Grid* withGrid : {&grid, static_cast<const GeneratePaintingRegionJob::Grid*>(nullptr)}) {
      std::fill(runs.begin(), runs.end(), 7);
      job.pixels = runs.data();
      job.grid = withGrid;
      for (int begin = 0, size = 1; begin < width * height; begin += size, size = size * 3 % 97 + 1) {
        job.ExecuteRange(begin, std::min(begin + size, width * height));
      }
      ASSERT_EQ(perPixel, runs) << "round " << round << (withGrid ? " with the grid" : " without");
    }
  }
}

// The scan guided by the runs finds what a scan of every pixel finds.
TEST(GeneratePaintingRegionJobTest, TheGuidedScanFindsWhatAFullScanFinds) {
  std::mt19937 random(77);
  std::uniform_real_distribution<float> coordinate(-40.0F, 140.0F);
  for (int round = 0; round < 40; ++round) {
    Polygon outline;
    for (int k = 0; k < 3 + round % 11; ++k) outline.emplace_back(coordinate(random), coordinate(random));
    // Thin slits make one-pixel gaps, also at the ends of rows.
    std::vector<Polygon> holes{{{30.5F, -50}, {31.4F, -50}, {31.4F, 200}, {30.5F, 200}},
                               Star({coordinate(random), coordinate(random)}, 30, 12, 6)};
    const auto fast = GeneratePaintingRegionJob::Generate(outline, holes);
    if (!fast.texture) continue;
    // The same pixels before the scan, from the per-pixel rule.
    platform::Texture texture("full", fast.texture->Width(), fast.texture->Height());
    std::vector<Polygon> holeBuffers = holes;
    std::vector<MyNativeArray<glm::vec2>> holeViews;
    for (auto& hole : holeBuffers) holeViews.emplace_back(hole);
    Polygon outlineBuffer = outline;
    GeneratePaintingRegionJob job;
    job.holes = MyNativeArray<MyNativeArray<glm::vec2>>(holeViews);
    glm::vec2 low = outline.front();
    for (const auto& p : outline) low = glm::min(low, p);
    job.origin = low;
    job.points = MyNativeArray<glm::vec2>(outlineBuffer);
    job.width = texture.Width();
    job.pixels = texture.MutablePixels().data();
    for (int i = 0; i < texture.Width() * texture.Height(); ++i) job.Execute(i);
    std::vector<glm::vec2> full;
    GeneratePaintingRegionJob::ScanForRequiredPoints(texture, full);
    ASSERT_EQ(fast.points, full) << "round " << round;
    ASSERT_EQ(fast.texture->Pixels(), texture.Pixels()) << "round " << round;
  }
}

// The job's output does not depend on how many threads run it, nor on the
// build: one thread, eight threads and the recorded hash agree.
TEST(GeneratePaintingRegionJobTest, OneAndEightThreadsGiveTheSamePixelsAsTheGoldenHash) {
  const Polygon outline = Star({400, 400}, 395, 160, 7, 0.3F);
  const std::vector<Polygon> holes{Circle({400, 400}, 90, 40), Star({600, 300}, 70, 30, 5)};
  GeneratePaintingRegionJob::Result one;
  GeneratePaintingRegionJob::Result eight;
  oneapi::tbb::task_arena single(1);
  single.execute([&] { one = GeneratePaintingRegionJob::Generate(outline, holes); });
  oneapi::tbb::task_arena many(8);
  many.execute([&] { eight = GeneratePaintingRegionJob::Generate(outline, holes); });
  ASSERT_NE(one.texture, nullptr);
  ASSERT_NE(eight.texture, nullptr);
  EXPECT_EQ(one.texture->Pixels(), eight.texture->Pixels());
  EXPECT_EQ(one.points, eight.points);
  EXPECT_EQ(Hash(one), Hash(eight));
  EXPECT_EQ(Hash(one), 12481443964848651508ULL) << Hash(one);
}

}  // namespace
}  // namespace tintfold
