#pragma once
// The parallel pixel job that turns a part's outline (minus its holes) into
// a region texture, and the scan that leaves a grid of required points in
// it.
//
// Pixel (x, y) of the texture stands for the polygon point origin + (x, y)
// (row 0 is the lowest y). A pixel is opaque white when that point lies
// inside the outline (even-odd rule) and inside none of the holes, else
// transparent; inside pixels whose point has both coordinates on multiples
// of RequiredPointsOffset are left transparent as grid markers. After the job
// a single-threaded scan in buffer order turns every transparent pixel with
// opaque neighbours on both sides into a required point (and makes it
// opaque); neighbours are taken in buffer order, so the end of a row and the
// start of the next one are neighbours.
//
// The job runs on oneTBB as a parallel-for over the pixels in batches of 64.
// Each work item writes only its own pixels and reads the polygon buffers,
// which nothing writes meanwhile; so the texture is the same whatever the
// number of threads. A batch fills whole runs of a row from a table of where
// the polygon edges cross that row; Execute(index), the per-pixel rule, gives
// exactly the same pixel (the table is made with the same arithmetic). The
// scan for required points then tests only the pixels the runs say can be
// one, each batch its own while they are fresh, the batches' edges after
// the job; points and pixels come out as from one scan in buffer order.

#include <cstdint>
#include <memory>
#include <vector>

#include <glm/vec2.hpp>

#include "platform/assets/texture.h"
#include "tintfold/gameplay/jobs/my_native_array.h"

namespace tintfold {

// Where the edges of one polygon cross each pixel row, sorted along the row:
// row y's crossings are xs[offsets[y] .. offsets[y + 1]).
struct RowCrossings {
  std::vector<std::int32_t> offsets;
  std::vector<float> xs;
};

struct GeneratePaintingRegionJob {
  static constexpr int RequiredPointsOffset = 20;
  static constexpr int kBatchSize = 64;

  MyNativeArray<MyNativeArray<glm::vec2>> holes;
  glm::vec2 origin{0.0F};
  std::uint8_t* pixels = nullptr;
  MyNativeArray<glm::vec2> points;
  int width = 0;

  struct Result {
    // Null when the outline's bounds have no width or no height.
    std::shared_ptr<platform::Texture> texture;
    // The required points, in pixel coordinates, in buffer order.
    std::vector<glm::vec2> points;
  };

  // Rasterises `points` (the outline) minus `holes`, all in pixel
  // coordinates, into a new texture the size of the outline's bounds, and
  // scans it for required points. Runs on the calling thread and blocks
  // until the parallel job is done. Missing or empty holes are no holes.
  static Result Generate(const std::vector<glm::vec2>& points, const std::vector<std::vector<glm::vec2>>& holes);

  // The work item of pixel `index` (y = index / width, x = the rest).
  void Execute(int index) const;
  // The work items of pixels begin .. end - 1, row run by row run.
  void ExecuteRange(int begin, int end) const;

  // Even-odd crossing test; a polygon of fewer than 3 points holds nothing.
  // An edge counts as crossed when exactly one of its ends lies strictly
  // above the point and it meets the point's row strictly to the right.
  static bool IsPointInPolygon(const glm::vec2& point, const MyNativeArray<glm::vec2>& polygon);

  // The crossing table of `polygon` over `height` rows starting at
  // origin.y (used by ExecuteRange).
  static RowCrossings BuildRowCrossings(const MyNativeArray<glm::vec2>& polygon, float originY, int height);

  // The scan after the job: in buffer order, every transparent pixel whose
  // neighbours on both sides are opaque is appended to `points` as (x, y)
  // and made opaque white.
  static void ScanForRequiredPoints(platform::Texture& texture, std::vector<glm::vec2>& points);

  // Where the grid markers can be: the columns whose point is on the grid
  // in x (ascending) and, per row, whether its point is on it in y.
  struct Grid {
    std::vector<int> columns;
    std::vector<std::uint8_t> rows;
  };
  std::vector<int> GridColumns() const;
  std::vector<std::uint8_t> GridRows(int height) const;

  // Set by Generate: the crossing tables of the outline (first) and of each
  // hole, and the grid. Without tables ExecuteRange runs Execute pixel by
  // pixel; without the grid it tests every column of a grid row.
  const std::vector<RowCrossings>* rows = nullptr;
  const Grid* grid = nullptr;
  // The pixels are transparent before the job (a new texture): runs outside
  // the shape need not be written.
  bool startsTransparent = false;

 private:
  // Beyond this a float column coordinate may skip whole columns.
  static constexpr float kExactColumnLimit = 4194304.0F;  // 2^22
  // One row's runs of columns inside the shape, as (x0, x1) pairs in
  // ascending order, with room to cut the holes out of them.
  struct RowRuns {
    std::vector<int> inside;
    std::vector<int> hole;
    std::vector<int> cut;
  };
  // The runs [x0, x1) of row y within [from, to) where an odd number of
  // `table`'s crossings lie right of the pixels.
  void OddRuns(const RowCrossings& table, int y, int from, int to, std::vector<int>& out) const;
  // The runs of row y within [from, to) inside the outline and no hole.
  void InsideRuns(int y, int from, int to, RowRuns& runs) const;
  // Calls visit(column) for each grid marker of row y within `inside`, in
  // ascending order.
  template <class Visit>
  void ForEachMarker(int y, const std::vector<int>& inside, Visit&& visit) const;
  // Pixel indices found to be required points (made opaque), and those
  // left for the pass after the job; runs is the rows' scratch.
  struct ScanResult {
    std::vector<int> found;
    std::vector<int> edges;
    RowRuns runs;
  };
  // ExecuteRange, each row followed by its part of the scan.
  void ExecuteAndScanRange(int begin, int end, int pixelCount, ScanResult& out) const;
  // Writes the runs of row y within [from, to) and clears its markers,
  // leaving the runs inside the shape in runs.inside.
  void FillRow(int y, int from, int to, RowRuns& runs) const;
  // The scan's rule at pixel c: true (and c made opaque) when c is
  // transparent between two opaque neighbours.
  bool TestRequiredPoint(int c, int pixelCount) const;
};

}  // namespace tintfold
