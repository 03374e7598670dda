/*
 * Advances paint requests by one time step, with the requests spread over worker threads. Run
 * hands each index to Execute, which keeps its progress in the request itself, and both painting
 * passes go through SetPixel. The same request must not be listed twice, as its progress fields
 * are plain, not atomic.
 */
#include "tintfold/common/dravenet/draw_on_canvas_job.h"

#include <atomic>
#include <bit>

#include <oneapi/tbb/blocked_range.h>
#include <oneapi/tbb/parallel_for.h>

namespace tintfold::dravenet {
namespace {

std::uint32_t Pack(const Rgba32& color) { return std::bit_cast<std::uint32_t>(color); }

std::uint8_t AlphaOf(std::uint32_t word) { return std::bit_cast<Rgba32>(word).a; }

}  // namespace

void DrawRequest::Dispose() {
  innerMapIds.clear();
  innerMapIds.shrink_to_fit();
  outerMapIds.clear();
  outerMapIds.shrink_to_fit();
  gcHandlePtr.reset();
  pinnedPtr = nullptr;
}

void DrawOnCanvasJob::SetPixel(int index, const Rgba32& color) const {
  if (index < 0 || static_cast<std::size_t>(index) >= data.colors.size()) return;
  std::atomic_ref<std::uint32_t> pixel(data.colors[static_cast<std::size_t>(index)]);
  // Alpha 0 marks pixels outside the paintable shape, so they keep their value.
  if (AlphaOf(pixel.load(std::memory_order_relaxed)) == 0) return;
  pixel.store(Pack(color), std::memory_order_relaxed);
}

void DrawOnCanvasJob::Execute(int index) const {
  DrawRequest& request = *drawRequests[static_cast<std::size_t>(index)];
  if (!request.isCalculated) return;
  if (!request.isDrawnInner) {
    for (int id : request.innerMapIds) SetPixel(id, request.color);
    request.isDrawnInner = true;
  }
  // With spreadRadius and remainingRadius at 10, speed 20 and deltaTime 0.1, 8 remains, so r is 2
  // and outer pixels within 2 of position are painted.
  request.remainingRadius -= deltaTime * request.spreadSpeed;
  if (request.remainingRadius <= 0.0F) {
    request.isFinished = true;
    return;
  }
  const float r = request.spreadRadius - request.remainingRadius;
  for (int id : request.outerMapIds) {
    const float dx = static_cast<float>(id % data.width) - request.position.x;
    const float dy = static_cast<float>(id / data.width) - request.position.y;
    if (dx * dx + dy * dy <= r * r) SetPixel(id, request.color);
  }
}

void DrawOnCanvasJob::Run() const {
  // Execute divides by the width to turn an index into x and y, so zero must stop here.
  if (data.width <= 0) return;
  oneapi::tbb::parallel_for(oneapi::tbb::blocked_range<int>(0, static_cast<int>(drawRequests.size())),
                            [this](const oneapi::tbb::blocked_range<int>& range) {
                              for (int i = range.begin(); i < range.end(); ++i) Execute(i);
                            });
}

}  // namespace tintfold::dravenet
