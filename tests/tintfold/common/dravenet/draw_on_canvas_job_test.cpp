/*
 * Runs the drawing job on a small canvas and checks the pixels and the progress kept in each
 * request. The job writes into the fixture's pixel vector and reaches the requests through
 * pointers, so both must stay in place while it runs. The first test steps one request by calling
 * Execute with its index; the second lets Run process sixteen.
 */
#include "tintfold/common/dravenet/draw_on_canvas_job.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstring>
#include <vector>

namespace tintfold::dravenet {
namespace {

std::uint32_t Word(Rgba32 c) {
  std::uint32_t w = 0;
  std::memcpy(&w, &c, 4);
  return w;
}

class DrawOnCanvasJobTest : public ::testing::Test {
 protected:
  // A 10 x 10 canvas, opaque white but for a transparent pixel at (5, 5).
  DrawOnCanvasJobTest() : pixels(100, Word({255, 255, 255, 255})) {
    // Index 55 is 5 * 10 + 5; the zero word also clears alpha.
    pixels[55] = 0;
    job.data = {pixels, 10, 10};
  }
  Rgba32 At(int x, int y) const {
    return std::bit_cast<Rgba32>(pixels[static_cast<std::size_t>(y * 10 + x)]);
  }
  std::vector<std::uint32_t> pixels;
  DrawOnCanvasJob job;
};

TEST_F(DrawOnCanvasJobTest, ARequestColoursItsInnerSetThenSpreadsUntilItsRadiusIsUsedUp) {
  DrawRequest request;
  request.color = {200, 10, 10, 255};
  // The inner set includes the transparent pixel 55, so it tests the skip as well.
  request.innerMapIds = {0, 55};
  // The outer set lists the whole canvas, so the radius alone decides what gets painted.
  for (int i = 0; i < 100; ++i) request.outerMapIds.push_back(i);
  request.position = {5, 5};
  request.spreadRadius = 4.0F;
  request.remainingRadius = 4.0F;
  // Speed 1 times a time step of 1 spreads by 1 per run, so the radius of 4 lasts four runs once
  // isCalculated is set.
  request.spreadSpeed = 1.0F;
  std::vector<DrawRequest*> requests{&request};
  job.drawRequests = requests;
  job.deltaTime = 1.0F;

  job.Execute(0);  // not calculated yet: nothing
  EXPECT_EQ(At(0, 0), (Rgba32{255, 255, 255, 255}));
  request.isCalculated = true;
  job.Execute(0);  // inner set, then a spread of radius 1
  EXPECT_TRUE(request.isDrawnInner);
  EXPECT_EQ(At(0, 0), request.color);
  EXPECT_EQ(At(5, 5), (Rgba32{0, 0, 0, 0}));  // transparent stays transparent
  EXPECT_EQ(At(6, 5), request.color);
  EXPECT_EQ(At(7, 5), (Rgba32{255, 255, 255, 255}));
  job.Execute(0);  // radius 2
  EXPECT_EQ(At(7, 5), request.color);
  EXPECT_FALSE(request.isFinished);
  job.Execute(0);
  job.Execute(0);  // used up
  EXPECT_TRUE(request.isFinished);

  request.Dispose();
  EXPECT_TRUE(request.innerMapIds.empty());
  EXPECT_TRUE(request.outerMapIds.empty());
  EXPECT_EQ(request.pinnedPtr, nullptr);
}

TEST_F(DrawOnCanvasJobTest, RequestsRunInParallelAndOverlapsTakeOneWholeColour) {
  std::vector<DrawRequest> requests(16);
  std::vector<DrawRequest*> pointers;
  for (std::size_t i = 0; i < requests.size(); ++i) {
    requests[i].isCalculated = true;
    // Red and green both carry the request's index, so a pixel pieced together from two writes can
    // show unequal channels. Which request wins is left open.
    requests[i].color = {static_cast<std::uint8_t>(i), static_cast<std::uint8_t>(i), 0, 255};
    for (int p = 0; p < 100; ++p) requests[i].innerMapIds.push_back(p);
    requests[i].remainingRadius = 1.0F;
    pointers.push_back(&requests[i]);
  }
  job.drawRequests = pointers;
  job.deltaTime = 0.5F;
  job.Run();
  for (int p = 0; p < 100; ++p) {
    const Rgba32 c = At(p % 10, p / 10);
    if (p == 55) {
      EXPECT_EQ(c.a, 0);
      continue;
    }
    EXPECT_EQ(c.r, c.g) << p;  // one request's colour, not a mix
    // An unpainted pixel would still be white, with 255 here.
    EXPECT_LT(c.r, 16) << p;
  }
  for (const DrawRequest& request : requests) EXPECT_TRUE(request.isDrawnInner);
}

}  // namespace
}  // namespace tintfold::dravenet
