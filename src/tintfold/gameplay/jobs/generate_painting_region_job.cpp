#include "tintfold/gameplay/jobs/generate_painting_region_job.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <stdexcept>
#include <string>

#include <glm/common.hpp>
#include <oneapi/tbb/blocked_range.h>
#include <oneapi/tbb/enumerable_thread_specific.h>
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

// The smallest whole number in from..to that is at least `d` (`from` for
// NaN), without a call into the maths library.
inline int CeilWithin(float d, int from, int to) {
  if (!(d > static_cast<float>(from))) return from;
  if (!(d < static_cast<float>(to))) return to;
  const int whole = static_cast<int>(d);
  return static_cast<float>(whole) < d ? whole + 1 : whole;
}

// The first row y in 0..height with RowY(y) >= value (height when none).
int FirstRowAtOrAbove(float originY, int height, float value) {
  int y = CeilWithin(value - originY, 0, height);
  while (y > 0 && RowY(originY, y - 1) >= value) --y;
  while (y < height && RowY(originY, y) < value) ++y;
  return y;
}

// The first x in from..to with originX + x >= value (to when none); the
// caller knows that originX + (from - 1) < value.
int FirstColumnAtOrAbove(float originX, int from, int to, float value) {
  int x = CeilWithin(value - originX, from, to);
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

void GeneratePaintingRegionJob::ScanForRequiredPoints(platform::Texture& texture, std::vector<glm::vec2>& points) {
  std::uint8_t* pixels = texture.MutablePixels().data();
  const int width = texture.Width();
  const int n = width * texture.Height();
  const auto alpha = [pixels](int c) { return pixels[static_cast<std::size_t>(c) * 4 + 3]; };
  for (int c = 1; c + 1 < n; ++c) {
    if (alpha(c) == 0 && alpha(c - 1) != 0 && alpha(c + 1) != 0) {
      points.emplace_back(static_cast<float>(c % width), static_cast<float>(c / width));
      SetPixel(pixels, c, kOpaque);
    }
  }
}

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
  // Rows hold a handful of crossings: sort each by insertion.
  for (int y = 0; y < height; ++y) {
    float* first = table.xs.data() + table.offsets[static_cast<std::size_t>(y)];
    float* last = table.xs.data() + table.offsets[static_cast<std::size_t>(y) + 1];
    for (float* i = first + 1; i < last; ++i) {
      const float value = *i;
      float* j = i;
      for (; j > first && *(j - 1) > value; --j) *j = *(j - 1);
      *j = value;
    }
  }
  return table;
}

std::vector<int> GeneratePaintingRegionJob::GridColumns() const {
  std::vector<int> columns;
  // Far from the origin a float no longer tells neighbouring columns apart:
  // test every column there.
  if (std::abs(origin.x) + static_cast<float>(width) > kExactColumnLimit) {
    for (int column = 0; column < width; ++column) {
      if (IsGridValue(origin.x + static_cast<float>(column))) columns.push_back(column);
    }
    return columns;
  }
  // Otherwise only the columns within one of each multiple of the spacing
  // can land on it.
  const double spacing = RequiredPointsOffset;
  const double first = std::ceil(static_cast<double>(origin.x) / spacing) * spacing;
  const double last = static_cast<double>(origin.x + static_cast<float>(width - 1));
  for (double m = first; m <= last; m += spacing) {
    const long guess = std::lround(m - static_cast<double>(origin.x));
    for (long column = std::max<long>(guess - 1, 0); column <= std::min<long>(guess + 1, width - 1); ++column) {
      if (IsGridValue(origin.x + static_cast<float>(column))) columns.push_back(static_cast<int>(column));
    }
  }
  columns.erase(std::unique(columns.begin(), columns.end()), columns.end());
  return columns;
}

std::vector<std::uint8_t> GeneratePaintingRegionJob::GridRows(int height) const {
  std::vector<std::uint8_t> flags(static_cast<std::size_t>(height));
  for (int y = 0; y < height; ++y) flags[static_cast<std::size_t>(y)] = IsGridValue(RowY(origin.y, y)) ? 1 : 0;
  return flags;
}

template <class Visit>
void GeneratePaintingRegionJob::ForEachRun(int y, int from, int to, Visit&& visit) const {
  const std::vector<RowCrossings>& tables = *rows;
  // Per polygon: the row's crossings, how many lie at or left of the
  // current pixel (those no longer count as "to the right"), and the first
  // column at which the next one does.
  struct Cursor {
    const float* xs;
    int count;
    int passed;
    int nextColumn;
  };
  constexpr std::size_t kInline = 8;
  Cursor inlineCursors[kInline];
  std::vector<Cursor> heapCursors;
  Cursor* cursors = inlineCursors;
  if (tables.size() > kInline) {
    heapCursors.resize(tables.size());
    cursors = heapCursors.data();
  }
  const auto aim = [&](Cursor& cursor, int after) {
    cursor.nextColumn =
        cursor.passed < cursor.count ? FirstColumnAtOrAbove(origin.x, after, to, cursor.xs[cursor.passed]) : to;
  };
  const float firstX = origin.x + static_cast<float>(from);
  for (std::size_t k = 0; k < tables.size(); ++k) {
    const RowCrossings& table = tables[k];
    const float* xs = table.xs.data() + table.offsets[static_cast<std::size_t>(y)];
    const int count = table.offsets[static_cast<std::size_t>(y) + 1] - table.offsets[static_cast<std::size_t>(y)];
    // Crossings not strictly right of the first pixel.
    const int passed = static_cast<int>(std::upper_bound(xs, xs + count, firstX) - xs);
    cursors[k] = {xs, count, passed, to};
    aim(cursors[k], from + 1);
  }
  int x = from;
  while (x < to) {
    // Inside the outline (odd count to the right) and outside every hole.
    bool inside = (cursors[0].count - cursors[0].passed) % 2 == 1;
    for (std::size_t k = 1; k < tables.size() && inside; ++k) {
      inside = (cursors[k].count - cursors[k].passed) % 2 == 0;
    }
    int next = to;
    for (std::size_t k = 0; k < tables.size(); ++k) next = std::min(next, cursors[k].nextColumn);
    visit(x, next, inside);
    x = next;
    if (x >= to) break;
    const float px = origin.x + static_cast<float>(x);
    for (std::size_t k = 0; k < tables.size(); ++k) {
      Cursor& cursor = cursors[k];
      if (cursor.nextColumn != x) continue;
      while (cursor.passed < cursor.count && !(cursor.xs[cursor.passed] > px)) ++cursor.passed;
      aim(cursor, x + 1);
    }
  }
}

void GeneratePaintingRegionJob::FillRow(int y, int from, int to, std::vector<int>* runEnds) const {
  const int rowStart = y * width;
  ForEachRun(y, from, to, [&](int x0, int x1, bool inside) {
    if (inside || !startsTransparent) {
      std::memset(pixels + static_cast<std::size_t>(rowStart + x0) * 4, inside ? kOpaque : kTransparent,
                  static_cast<std::size_t>(x1 - x0) * 4);
    }
    if (runEnds && inside && x1 < width) runEnds->push_back(x1);
  });
  // Grid markers: inside pixels on the grid in both coordinates.
  const auto clearIfInside = [&](int column) {
    const int pixel = rowStart + column;
    if (pixels[static_cast<std::size_t>(pixel) * 4 + 3] != 0) SetPixel(pixels, pixel, kTransparent);
  };
  if (grid == nullptr) {
    if (IsGridValue(RowY(origin.y, y))) {
      for (int column = from; column < to; ++column) {
        if (IsGridValue(origin.x + static_cast<float>(column))) clearIfInside(column);
      }
    }
  } else if (grid->rows[static_cast<std::size_t>(y)] != 0) {
    const auto& columns = grid->columns;
    for (auto it = std::lower_bound(columns.begin(), columns.end(), from); it != columns.end() && *it < to; ++it) {
      clearIfInside(*it);
    }
  }
}

void GeneratePaintingRegionJob::ExecuteRange(int begin, int end) const {
  if (rows == nullptr) {
    for (int index = begin; index < end; ++index) Execute(index);
    return;
  }
  for (int index = begin; index < end;) {
    const int y = index / width;
    const int rowStart = y * width;
    const int to = std::min(end - rowStart, width);
    FillRow(y, index - rowStart, to, nullptr);
    index = rowStart + to;
  }
}

bool GeneratePaintingRegionJob::TestRequiredPoint(int c, int pixelCount) const {
  if (c < 1 || c + 1 >= pixelCount) return false;
  const auto alpha = [this](int i) { return pixels[static_cast<std::size_t>(i) * 4 + 3]; };
  if (alpha(c) != 0 || alpha(c - 1) == 0 || alpha(c + 1) == 0) return false;
  SetPixel(pixels, c, kOpaque);
  return true;
}

void GeneratePaintingRegionJob::ExecuteAndScanRange(int begin, int end, int pixelCount, ScanResult& out) const {
  // A transparent pixel between two opaque ones is a grid marker, the one
  // pixel after a run inside the shape, or at either end of a row (its
  // other neighbour in the row before or after): only those are tested,
  // each once both its neighbours are written. A pixel at the edge of the
  // range has a neighbour another batch writes: it is left for the pass
  // after the job.
  const auto consider = [&](int c) {
    if (c > begin && c < end - 1) {
      if (TestRequiredPoint(c, pixelCount)) out.found.push_back(c);
    } else {
      out.edges.push_back(c);
    }
  };
  int pendingRowEnd = -1;  // the last pixel of the row before, tested once this row is written
  for (int index = begin; index < end;) {
    const int y = index / width;
    const int rowStart = y * width;
    const int from = index - rowStart;
    const int to = std::min(end - rowStart, width);
    out.runEnds.clear();
    FillRow(y, from, to, &out.runEnds);
    if (pendingRowEnd >= 0) consider(pendingRowEnd);
    pendingRowEnd = -1;
    if (from == 0) consider(rowStart);
    // Run ends and markers, merged so that the row is tested left to right.
    const bool markerRow = grid->rows[static_cast<std::size_t>(y)] != 0;
    auto marker = markerRow ? std::lower_bound(grid->columns.begin(), grid->columns.end(), from) : grid->columns.end();
    for (int runEnd : out.runEnds) {
      for (; marker != grid->columns.end() && *marker < runEnd; ++marker) consider(rowStart + *marker);
      consider(rowStart + runEnd);
    }
    for (; marker != grid->columns.end() && *marker < to; ++marker) consider(rowStart + *marker);
    if (to == width) pendingRowEnd = rowStart + width - 1;
    index = rowStart + to;
  }
  if (pendingRowEnd >= 0) consider(pendingRowEnd);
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
  texture->SetRowsFromBottom(true);  // row y holds the points of height origin.y + y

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
  job.startsTransparent = true;  // a new texture is all transparent

  // Row tables need finite coordinates; anything else takes the per-pixel path.
  std::vector<RowCrossings> tables;
  const bool finite = AllFinite(outline) && std::all_of(holeBuffers.begin(), holeBuffers.end(), AllFinite);
  if (finite) {
    tables.push_back(BuildRowCrossings(job.points, low.y, textureHeight));
    for (const auto& view : holeViews) tables.push_back(BuildRowCrossings(view, low.y, textureHeight));
    job.rows = &tables;
  }
  const Grid grid{job.GridColumns(), job.GridRows(textureHeight)};
  job.grid = &grid;

  const int n = static_cast<int>(pixelCount);
  if (job.rows) {
    // Each batch scans its own pixels for required points while they are
    // fresh in the cache; the pixels at the batches' edges are scanned once
    // all are written. Required points never touch each other, so the
    // points and pixels are those of one scan in buffer order.
    oneapi::tbb::enumerable_thread_specific<ScanResult> scans;
    oneapi::tbb::parallel_for(oneapi::tbb::blocked_range<int>(0, n, kBatchSize),
                              [&job, &scans, n](const oneapi::tbb::blocked_range<int>& range) {
                                job.ExecuteAndScanRange(range.begin(), range.end(), n, scans.local());
                              });
    std::vector<int> found;
    std::vector<int> edges;
    for (const ScanResult& scan : scans) {
      found.insert(found.end(), scan.found.begin(), scan.found.end());
      edges.insert(edges.end(), scan.edges.begin(), scan.edges.end());
    }
    // Batches run in any order; within a batch the points ascend.
    if (!std::is_sorted(found.begin(), found.end())) std::sort(found.begin(), found.end());
    std::sort(edges.begin(), edges.end());
    edges.erase(std::unique(edges.begin(), edges.end()), edges.end());
    const auto middle = static_cast<std::ptrdiff_t>(found.size());
    for (int c : edges) {
      if (job.TestRequiredPoint(c, n)) found.push_back(c);
    }
    std::inplace_merge(found.begin(), found.begin() + middle, found.end());
    result.points.reserve(found.size());
    for (int c : found) {
      result.points.emplace_back(static_cast<float>(c % textureWidth), static_cast<float>(c / textureWidth));
    }
  } else {
    // Without row tables: every pixel by the rule, then a scan of every pixel.
    oneapi::tbb::parallel_for(oneapi::tbb::blocked_range<int>(0, n, kBatchSize),
                              [&job](const oneapi::tbb::blocked_range<int>& range) {
                                job.ExecuteRange(range.begin(), range.end());
                              });
    ScanForRequiredPoints(*texture, result.points);
  }
  texture->Apply();
  result.texture = std::move(texture);
  return result;
}

}  // namespace tintfold
