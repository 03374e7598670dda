// Rasterising a 1024 x 1024 painting region (a wavy round outline of 480 vertices
// with two holes) against the floor of one memset pass over a texture of
// that size, in the same run. Goal: at most 3 times the floor on one
// thread. The "x_memset" counter is the rasterise time over the floor
// measured at the start of that benchmark; BM_NewTexture is the share of
// it that makes the new texture (zero-filled) the region is drawn into.

#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <cstring>
#include <numbers>
#include <vector>

#include <oneapi/tbb/task_arena.h>

#include "platform/assets/texture.h"
#include "tintfold/gameplay/jobs/generate_painting_region_job.h"

namespace {

constexpr int kSide = 1024;
constexpr std::size_t kBytes = static_cast<std::size_t>(kSide) * kSide * 4;

using Polygon = std::vector<glm::vec2>;

// A wavy round outline from (2, 2) to (2 + side, 2 + side), as a region of
// a level part would be after the vertex path was mapped to pixels.
Polygon Outline() {
  Polygon outline;
  const float half = kSide / 2.0F;
  for (int k = 0; k < 480; ++k) {
    const float a = 2.0F * std::numbers::pi_v<float> * static_cast<float>(k) / 480.0F;
    // 12 waves whose crests touch the bounds at 0, 90, 180 and 270 degrees.
    const float r = half * (0.95F + 0.05F * std::cos(12.0F * a));
    outline.emplace_back(2.0F + half + r * std::cos(a), 2.0F + half + r * std::sin(a));
  }
  return outline;
}

std::vector<Polygon> Holes() {
  std::vector<Polygon> holes(2);
  for (int k = 0; k < 64; ++k) {
    const float a = 2.0F * std::numbers::pi_v<float> * static_cast<float>(k) / 64.0F;
    holes[0].emplace_back(400.0F + 120.0F * std::cos(a), 500.0F + 120.0F * std::sin(a));
    holes[1].emplace_back(700.0F + 60.0F * std::cos(a), 300.0F + 90.0F * std::sin(a));
  }
  return holes;
}

double MemsetSeconds() {
  std::vector<std::uint8_t> pixels(kBytes, 1);
  double best = 1e9;
  for (int i = 0; i < 20; ++i) {
    const auto start = std::chrono::steady_clock::now();
    std::memset(pixels.data(), i & 1 ? 0xFF : 0, kBytes);
    benchmark::DoNotOptimize(pixels.data());
    benchmark::ClobberMemory();
    best = std::min(best, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
  }
  return best;
}

void BM_MemsetFloor(benchmark::State& state) {
  std::vector<std::uint8_t> pixels(kBytes, 1);
  int value = 0;
  for (auto _ : state) {
    std::memset(pixels.data(), value ^= 0xFF, kBytes);
    benchmark::DoNotOptimize(pixels.data());
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(kBytes));
}
BENCHMARK(BM_MemsetFloor)->Unit(benchmark::kMicrosecond);

// The part of a rasterisation spent making the new (transparent) texture.
void BM_NewTexture(benchmark::State& state) {
  for (auto _ : state) {
    auto texture = std::make_shared<platform::Texture>("region", kSide, kSide);
    benchmark::DoNotOptimize(texture->Pixels().data());
  }
}
BENCHMARK(BM_NewTexture)->Unit(benchmark::kMicrosecond);

void BM_RasteriseRegion(benchmark::State& state) {
  const Polygon outline = Outline();
  const std::vector<Polygon> holes = Holes();
  oneapi::tbb::task_arena arena(static_cast<int>(state.range(0)));
  const double floor = MemsetSeconds();
  double spent = 0.0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    tintfold::GeneratePaintingRegionJob::Result result;
    arena.execute([&] { result = tintfold::GeneratePaintingRegionJob::Generate(outline, holes); });
    benchmark::DoNotOptimize(result.texture.get());
    spent += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (!result.texture || result.texture->Width() != kSide || result.texture->Height() != kSide) {
      state.SkipWithError("the region is not 1024 x 1024");
      break;
    }
  }
  state.counters["x_memset"] = spent / static_cast<double>(state.iterations()) / floor;
  state.counters["memset_us"] = floor * 1e6;
}
BENCHMARK(BM_RasteriseRegion)->Arg(1)->Arg(8)->ArgName("threads")->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
