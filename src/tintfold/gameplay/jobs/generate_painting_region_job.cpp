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

// The first x in from..to with originX + x >= value (to when none; from
// when that column already is).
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

// fmod(v, spacing) == 0, without the maths library for the values a
// texture's rows and columns have: below 2^24 a float is a whole number
// exactly when it survives the round trip through an int.
inline bool IsGridValue(float v) {
  constexpr int kSpacing = GeneratePaintingRegionJob::RequiredPointsOffset;
  if (std::abs(v) < 16777216.0F) {
    const auto whole = static_cast<std::int32_t>(v);
    return static_cast<float>(whole) == v && whole % kSpacing == 0;
  }
  return std::fmod(v, static_cast<float>(kSpacing)) == 0.0F;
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
  // The first row at or above each vertex; an edge crosses the rows from
  // its lower end's up to (not with) its upper end's, since exactly one end
  // strictly above the row <=> low <= row < high.
  std::vector<std::int32_t> vertexRows(static_cast<std::size_t>(n));
  for (int i = 0; i < n; ++i) vertexRows[static_cast<std::size_t>(i)] = FirstRowAtOrAbove(originY, height, polygon[i].y);
  struct Span {
    int edge;
    int from;
    int to;
  };
  std::vector<Span> spans;
  spans.reserve(static_cast<std::size_t>(n));
  // Only rows lowRow .. highRow - 1 can have crossings (a hole covers few).
  int lowRow = height;
  int highRow = 0;
  for (int i = 0; i < n; ++i) {
    const int next = i + 1 == n ? 0 : i + 1;
    if (polygon[i].y == polygon[next].y) continue;
    const int rowA = vertexRows[static_cast<std::size_t>(i)];
    const int rowB = vertexRows[static_cast<std::size_t>(next)];
    const int from = std::min(rowA, rowB);
    const int to = std::max(rowA, rowB);
    if (from >= to) continue;
    spans.push_back({i, from, to});
    lowRow = std::min(lowRow, from);
    highRow = std::max(highRow, to);
    for (int y = from; y < to; ++y) ++table.offsets[static_cast<std::size_t>(y) + 1];
  }
  if (spans.empty()) return table;
  for (int y = lowRow; y < highRow; ++y) {
    table.offsets[static_cast<std::size_t>(y) + 1] += table.offsets[static_cast<std::size_t>(y)];
  }
  std::fill(table.offsets.begin() + highRow + 1, table.offsets.end(), table.offsets[static_cast<std::size_t>(highRow)]);
  table.xs.resize(static_cast<std::size_t>(table.offsets.back()));
  std::vector<std::int32_t> fill(table.offsets.begin(), table.offsets.end() - 1);
  for (const Span& span : spans) {
    const glm::vec2& a = polygon[span.edge];
    const glm::vec2& b = polygon[span.edge + 1 == n ? 0 : span.edge + 1];
    for (int y = span.from; y < span.to; ++y) {
      table.xs[static_cast<std::size_t>(fill[static_cast<std::size_t>(y)]++)] = CrossingX(a, b, RowY(originY, y));
    }
  }
  // Rows hold a handful of crossings: sort each by insertion.
  for (int y = lowRow; y < highRow; ++y) {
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

void GeneratePaintingRegionJob::OddRuns(const RowCrossings& table, int y, int from, int to,
                                        std::vector<int>& out) const {
  out.clear();
  const int first = table.offsets[static_cast<std::size_t>(y)];
  const int count = table.offsets[static_cast<std::size_t>(y) + 1] - first;
  // Crossing j stops being right of the pixels from column t_j on; between
  // t_{j-1} and t_j, count - j crossings are right of them. The last span
  // (all passed) has none: never odd.
  const auto emit = [&out](int x0, int x1) {
    if (!out.empty() && out.back() == x0) {
      out.back() = x1;
    } else {
      out.push_back(x0);
      out.push_back(x1);
    }
  };
  // The crossings are sorted, so each t_j is found on its own (no search
  // waits for the one before).
  const float* xs = table.xs.data() + first;
  int start = from;
  for (int j = 0; j < count && start < to; ++j) {
    const int toggle = FirstColumnAtOrAbove(origin.x, from, to, xs[j]);
    if ((count - j) % 2 == 1 && toggle > start) emit(start, toggle);
    start = toggle;
  }
}

void GeneratePaintingRegionJob::InsideRuns(int y, int from, int to, RowRuns& runs) const {
  const std::vector<RowCrossings>& tables = *rows;
  OddRuns(tables.front(), y, from, to, runs.inside);
  for (std::size_t k = 1; k < tables.size() && !runs.inside.empty(); ++k) {
    OddRuns(tables[k], y, from, to, runs.hole);
    if (runs.hole.empty()) continue;
    // inside minus hole; both sorted and disjoint.
    runs.cut.clear();
    const std::vector<int>& holeRuns = runs.hole;
    std::size_t h = 0;
    for (std::size_t i = 0; i < runs.inside.size(); i += 2) {
      int x0 = runs.inside[i];
      const int x1 = runs.inside[i + 1];
      while (h < holeRuns.size() && holeRuns[h + 1] <= x0) h += 2;
      for (std::size_t c = h; c < holeRuns.size() && holeRuns[c] < x1; c += 2) {
        if (holeRuns[c] > x0) {
          runs.cut.push_back(x0);
          runs.cut.push_back(holeRuns[c]);
        }
        x0 = std::max(x0, holeRuns[c + 1]);
        if (x0 >= x1) break;
      }
      if (x0 < x1) {
        runs.cut.push_back(x0);
        runs.cut.push_back(x1);
      }
    }
    runs.inside.swap(runs.cut);
  }
}

template <class Visit>
void GeneratePaintingRegionJob::ForEachMarker(int y, const std::vector<int>& inside, Visit&& visit) const {
  if (inside.empty()) return;
  if (grid == nullptr) {
    if (!IsGridValue(RowY(origin.y, y))) return;
    for (std::size_t i = 0; i < inside.size(); i += 2) {
      for (int column = inside[i]; column < inside[i + 1]; ++column) {
        if (IsGridValue(origin.x + static_cast<float>(column))) visit(column);
      }
    }
    return;
  }
  if (grid->rows[static_cast<std::size_t>(y)] == 0) return;
  const std::vector<int>& columns = grid->columns;
  auto marker = std::lower_bound(columns.begin(), columns.end(), inside.front());
  for (std::size_t i = 0; i < inside.size() && marker != columns.end(); i += 2) {
    while (marker != columns.end() && *marker < inside[i]) ++marker;
    for (; marker != columns.end() && *marker < inside[i + 1]; ++marker) visit(*marker);
  }
}

void GeneratePaintingRegionJob::FillRow(int y, int from, int to, RowRuns& runs) const {
  InsideRuns(y, from, to, runs);
  std::uint8_t* row = pixels + static_cast<std::size_t>(y) * static_cast<std::size_t>(width) * 4;
  const auto fill = [row](int x0, int x1, std::uint8_t value) {
    std::memset(row + static_cast<std::size_t>(x0) * 4, value, static_cast<std::size_t>(x1 - x0) * 4);
  };
  int x = from;
  for (std::size_t i = 0; i < runs.inside.size(); i += 2) {
    if (!startsTransparent && runs.inside[i] > x) fill(x, runs.inside[i], kTransparent);
    fill(runs.inside[i], runs.inside[i + 1], kOpaque);
    x = runs.inside[i + 1];
  }
  if (!startsTransparent && to > x) fill(x, to, kTransparent);
  // Grid markers: inside pixels on the grid in both coordinates.
  ForEachMarker(y, runs.inside, [row](int column) { std::memset(row + static_cast<std::size_t>(column) * 4, 0, 4); });
}

void GeneratePaintingRegionJob::ExecuteRange(int begin, int end) const {
  if (rows == nullptr) {
    for (int index = begin; index < end; ++index) Execute(index);
    return;
  }
  RowRuns runs;
  for (int index = begin; index < end;) {
    const int y = index / width;
    const int rowStart = y * width;
    const int to = std::min(end - rowStart, width);
    FillRow(y, index - rowStart, to, runs);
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
    FillRow(y, from, to, out.runs);
    if (pendingRowEnd >= 0) consider(pendingRowEnd);
    pendingRowEnd = -1;
    if (from == 0) consider(rowStart);
    // The markers inside each run, then the pixel after it: left to right.
    const std::vector<int>& inside = out.runs.inside;
    std::size_t run = 0;
    ForEachMarker(y, inside, [&](int column) {
      for (; inside[run + 1] <= column; run += 2) {
        if (inside[run + 1] < width) consider(rowStart + inside[run + 1]);
      }
      consider(rowStart + column);
    });
    for (; run < inside.size(); run += 2) {
      if (inside[run + 1] < width) consider(rowStart + inside[run + 1]);
    }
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
