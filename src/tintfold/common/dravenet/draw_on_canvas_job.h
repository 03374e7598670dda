#pragma once
// The canvas painting job of the small canvas library Dravenet, kept in the
// coloring module though nothing creates or schedules it: each draw request
// first colours its inner pixel set, then spreads its colour over its outer
// pixel set in a circle that grows at spreadSpeed pixels a second, until its
// spread radius is used up. Only pixels that are not transparent take paint.
//
// One work item per request, run in parallel on oneTBB (Run). Requests that
// share pixels write them concurrently; the pixel writes are atomic, so the
// result is one of the requests' colours, never a mix or a torn pixel.

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include <glm/vec2.hpp>

namespace tintfold::dravenet {

struct Rgba32 {
  std::uint8_t r = 0;
  std::uint8_t g = 0;
  std::uint8_t b = 0;
  std::uint8_t a = 0;
  friend bool operator==(const Rgba32&, const Rgba32&) = default;
};

// A bitmap: one word per pixel holding its r, g, b, a bytes in memory order,
// row by row.
struct BitmapCanvasData {
  std::span<std::uint32_t> colors;
  int height = 0;
  int width = 0;
};

struct DrawRequest {
  bool isFinished = false;
  bool isCalculated = false;  // set by whoever fills the pixel sets
  bool isDrawnInner = false;
  float remainingRadius = 0.0F;
  std::vector<int> innerMapIds;  // pixel indices coloured at once
  std::vector<int> outerMapIds;  // pixel indices the colour spreads over
  // Where the job finds the request, and the owner that keeps it there
  // while it is queued.
  DrawRequest* pinnedPtr = nullptr;
  std::shared_ptr<void> gcHandlePtr;
  Rgba32 color;
  glm::vec2 position{0.0F};  // pixel coordinates
  float radius = 0.0F;
  float spreadRadius = 0.0F;
  float spreadSpeed = 0.0F;  // pixels a second

  // Releases both pixel sets and lets go of the request's place.
  void Dispose();
};

struct DrawOnCanvasJob {
  BitmapCanvasData data;
  std::span<DrawRequest*> drawRequests;
  float deltaTime = 0.0F;

  // The work item of request `index`.
  void Execute(int index) const;
  // Writes `color` over pixel `index` unless that pixel is transparent.
  void SetPixel(int index, const Rgba32& color) const;
  // Every request's work item, in parallel; returns when all are done.
  void Run() const;
};

}  // namespace tintfold::dravenet
