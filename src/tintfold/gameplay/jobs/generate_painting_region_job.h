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
// exactly the same pixel (the table is made with the same arithmetic).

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

  // Set by Generate: the crossing tables of the outline (first) and of each
  // hole. Without them ExecuteRange runs Execute pixel by pixel.
  const std::vector<RowCrossings>* rows = nullptr;
};

}  // namespace tintfold
