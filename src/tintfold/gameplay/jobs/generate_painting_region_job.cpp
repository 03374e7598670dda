#include "tintfold/gameplay/jobs/generate_painting_region_job.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <stdexcept>
#include <string>

#include <glm/common.hpp>
#include <oneapi/tbb/blocked_range.h>
#include <oneapi/tbb/parallel_for.h>

namespace tintfold {
namespace {

constexpr std::uint8_t kOpaque = 255;
constexpr std::uint8_t kTransparent = 0;

// Where edge a-b meets the row at height y. The crossing test and the row
// tables both use this one expression, so both decide alike.
inline float CrossingX(const glm::vec2& a, const glm::vec2& b, float y) {
  return a.x + (b.x - a.x) / (b.y - a.y) * (y - a.y);
}

inline float RowY(float originY, int y) { return originY + static_cast<float>(y); }

// The first row y in 0..height with RowY(y) >= value (height when none).
int FirstRowAtOrAbove(float originY, int height, float value) {
  const double estimate = std::ceil(static_cast<double>(value) - static_cast<double>(originY));
  int y = static_cast<int>(std::clamp(estimate, 0.0, static_cast<double>(height)));
  while (y > 0 && RowY(originY, y - 1) >= value) --y;
  while (y < height && RowY(originY, y) < value) ++y;
  return y;
}

// The first x in from..to with originX + x >= value (to when none); the
// caller knows that originX + (from - 1) < value.
int FirstColumnAtOrAbove(float originX, int from, int to, float value) {
  const double estimate = std::ceil(static_cast<double>(value) - static_cast<double>(originX));
  int x = static_cast<int>(std::clamp(estimate, static_cast<double>(from), static_cast<double>(to)));
  while (x > from && originX + static_cast<float>(x - 1) >= value) --x;
  while (x < to && originX + static_cast<float>(x) < value) ++x;
  return x;
}

bool AllFinite(const std::vector<glm::vec2>& polygon) {
  return std::all_of(polygon.begin(), polygon.end(),
                     [](const glm::vec2& p) { return std::isfinite(p.x) && std::isfinite(p.y); });
}

inline bool IsGridValue(float v) {
  return std::fmod(v, static_cast<float>(GeneratePaintingRegionJob::RequiredPointsOffset)) == 0.0F;
}

inline void SetPixel(std::uint8_t* pixels, int index, std::uint8_t value) {
  std::memset(pixels + static_cast<std::size_t>(index) * 4, value, 4);
}

}  // namespace

bool GeneratePaintingRegionJob::IsPointInPolygon(const glm::vec2& point, const MyNativeArray<glm::vec2>& polygon) {
  const int n = polygon.length;
  if (n < 3) return false;
  bool inside = false;
  for (int i = 0; i < n; ++i) {
    const glm::vec2& a = polygon[i];
    const glm::vec2& b = polygon[(i + 1) % n];
    if ((a.y > point.y) != (b.y > point.y) && CrossingX(a, b, point.y) > point.x) inside = !inside;
  }
  return inside;
}

void GeneratePaintingRegionJob::Execute(int index) const {
  const int y = index / width;
  const int x = index - y * width;
  const glm::vec2 p(origin.x + static_cast<float>(x), origin.y + static_cast<float>(y));
  bool inside = IsPointInPolygon(p, points);
  for (int h = 0; h < holes.length && inside; ++h) inside = !IsPointInPolygon(p, holes[h]);
  const bool marker = inside && IsGridValue(p.x) && IsGridValue(p.y);
  SetPixel(pixels, index, inside && !marker ? kOpaque : kTransparent);
}

RowCrossings GeneratePaintingRegionJob::BuildRowCrossings(const MyNativeArray<glm::vec2>& polygon, float originY,
                                                          int height) {
  RowCrossings table;
  table.offsets.assign(static_cast<std::size_t>(height) + 1, 0);
  const int n = polygon.length;
  // Fewer than 3 points hold nothing: no crossings, every pixel outside.
  if (n < 3 || height <= 0) return table;
  struct Span {
    int edge;
    int from;
    int to;
  };
  std::vector<Span> spans;
  spans.reserve(static_cast<std::size_t>(n));
  for (int i = 0; i < n; ++i) {
    const glm::vec2& a = polygon[i];
    const glm::vec2& b = polygon[(i + 1) % n];
    // Exactly one end strictly above the row <=> low <= row < high.
    if (a.y == b.y) continue;
    const float low = std::min(a.y, b.y);
    const float high = std::max(a.y, b.y);
    const int from = FirstRowAtOrAbove(originY, height, low);
    const int to = FirstRowAtOrAbove(originY, height, high);
    if (from >= to) continue;
    spans.push_back({i, from, to});
    for (int y = from; y < to; ++y) ++table.offsets[static_cast<std::size_t>(y) + 1];
  }
  for (int y = 0; y < height; ++y) {
    table.offsets[static_cast<std::size_t>(y) + 1] += table.offsets[static_cast<std::size_t>(y)];
  }
  table.xs.resize(static_cast<std::size_t>(table.offsets.back()));
  std::vector<std::int32_t> fill(table.offsets.begin(), table.offsets.end() - 1);
  for (const Span& span : spans) {
    const glm::vec2& a = polygon[span.edge];
    const glm::vec2& b = polygon[(span.edge + 1) % n];
    for (int y = span.from; y < span.to; ++y) {
      table.xs[static_cast<std::size_t>(fill[static_cast<std::size_t>(y)]++)] = CrossingX(a, b, RowY(originY, y));
    }
  }
  for (int y = 0; y < height; ++y) {
    std::sort(table.xs.begin() + table.offsets[static_cast<std::size_t>(y)],
              table.xs.begin() + table.offsets[static_cast<std::size_t>(y) + 1]);
  }
  return table;
}

void GeneratePaintingRegionJob::ExecuteRange(int begin, int end) const {
  if (rows == nullptr) {
    for (int index = begin; index < end; ++index) Execute(index);
    return;
  }
  const std::vector<RowCrossings>& tables = *rows;
  // Per polygon: the row's crossings and how many lie at or left of the
  // current pixel (those no longer count as "to the right").
  struct Cursor {
    const float* xs;
    int count;
    int passed;
  };
  std::vector<Cursor> cursors(tables.size());
  int index = begin;
  while (index < end) {
    const int y = index / width;
    const int rowStart = y * width;
    const int from = index - rowStart;
    const int to = std::min(end - rowStart, width);
    const float firstX = origin.x + static_cast<float>(from);
    for (std::size_t k = 0; k < tables.size(); ++k) {
      const RowCrossings& table = tables[k];
      const float* xs = table.xs.data() + table.offsets[static_cast<std::size_t>(y)];
      const int count = table.offsets[static_cast<std::size_t>(y) + 1] - table.offsets[static_cast<std::size_t>(y)];
      // Crossings not strictly right of the first pixel.
      const int passed = static_cast<int>(std::upper_bound(xs, xs + count, firstX) - xs);
      cursors[k] = {xs, count, passed};
    }
    int x = from;
    while (x < to) {
      // Inside the outline (odd count to the right) and outside every hole.
      bool inside = (cursors[0].count - cursors[0].passed) % 2 == 1;
      for (std::size_t k = 1; k < cursors.size() && inside; ++k) {
        inside = (cursors[k].count - cursors[k].passed) % 2 == 0;
      }
      int next = to;
      for (const Cursor& cursor : cursors) {
        if (cursor.passed < cursor.count) {
          next = std::min(next, FirstColumnAtOrAbove(origin.x, x + 1, to, cursor.xs[cursor.passed]));
        }
      }
      std::memset(pixels + static_cast<std::size_t>(rowStart + x) * 4, inside ? kOpaque : kTransparent,
                  static_cast<std::size_t>(next - x) * 4);
      x = next;
      if (x >= to) break;
      const float px = origin.x + static_cast<float>(x);
      for (Cursor& cursor : cursors) {
        while (cursor.passed < cursor.count && !(cursor.xs[cursor.passed] > px)) ++cursor.passed;
      }
    }
    // Grid markers: inside pixels on the grid in both coordinates.
    if (IsGridValue(RowY(origin.y, y))) {
      for (int column = from; column < to; ++column) {
        const int pixel = rowStart + column;
        if (pixels[static_cast<std::size_t>(pixel) * 4 + 3] != 0 && IsGridValue(origin.x + static_cast<float>(column))) {
          SetPixel(pixels, pixel, kTransparent);
        }
      }
    }
    index = rowStart + to;
  }
}

GeneratePaintingRegionJob::Result GeneratePaintingRegionJob::Generate(
    const std::vector<glm::vec2>& points, const std::vector<std::vector<glm::vec2>>& holes) {
  Result result;
  if (points.empty()) return result;
  // The bounds, grown from a zero-size rectangle at the first point.
  glm::vec2 low = points.front();
  glm::vec2 high = points.front();
  for (const glm::vec2& p : points) {
    low = glm::min(low, p);
    high = glm::max(high, p);
  }
  const int textureWidth = static_cast<int>(high.x - low.x);
  const int textureHeight = static_cast<int>(high.y - low.y);
  if (textureWidth <= 0 || textureHeight <= 0) return result;
  const long long pixelCount = static_cast<long long>(textureWidth) * textureHeight;
  if (pixelCount > std::numeric_limits<int>::max() - 1) {
    throw std::length_error("a painting region of " + std::to_string(textureWidth) + " x " +
                            std::to_string(textureHeight) + " pixels is too large");
  }
  auto texture = std::make_shared<platform::Texture>("PaintingRegion", textureWidth, textureHeight);

  // The job's own copies of the polygons, alive until it has completed.
  std::vector<glm::vec2> outline = points;
  std::vector<std::vector<glm::vec2>> holeBuffers = holes;
  if (holeBuffers.empty()) holeBuffers.emplace_back();
  std::vector<MyNativeArray<glm::vec2>> holeViews;
  holeViews.reserve(holeBuffers.size());
  for (auto& hole : holeBuffers) holeViews.emplace_back(hole);

  GeneratePaintingRegionJob job;
  job.holes = MyNativeArray<MyNativeArray<glm::vec2>>(holeViews);
  job.origin = low;
  job.pixels = texture->MutablePixels().data();
  job.points = MyNativeArray<glm::vec2>(outline);
  job.width = textureWidth;

  // Row tables need finite coordinates; anything else takes the per-pixel path.
  std::vector<RowCrossings> tables;
  const bool finite = AllFinite(outline) && std::all_of(holeBuffers.begin(), holeBuffers.end(), AllFinite);
  if (finite) {
    tables.push_back(BuildRowCrossings(job.points, low.y, textureHeight));
    for (const auto& view : holeViews) tables.push_back(BuildRowCrossings(view, low.y, textureHeight));
    job.rows = &tables;
  }

  const int n = static_cast<int>(pixelCount);
  oneapi::tbb::parallel_for(oneapi::tbb::blocked_range<int>(0, n, kBatchSize),
                            [&job](const oneapi::tbb::blocked_range<int>& range) {
                              job.ExecuteRange(range.begin(), range.end());
                            });

  // Edge scan, in buffer order: a transparent pixel between two opaque ones
  // becomes a required point.
  std::uint8_t* pixels = texture->MutablePixels().data();
  const auto alpha = [pixels](int c) { return pixels[static_cast<std::size_t>(c) * 4 + 3]; };
  for (int c = 1; c + 1 < n; ++c) {
    if (alpha(c) == 0 && alpha(c - 1) != 0 && alpha(c + 1) != 0) {
      result.points.emplace_back(static_cast<float>(c % textureWidth), static_cast<float>(c / textureWidth));
      SetPixel(pixels, c, kOpaque);
    }
  }
  texture->Apply();
  result.texture = std::move(texture);
  return result;
}

}  // namespace tintfold
