/*
 * Draws numbers and GUIDs from 64-bit Mersenne Twister engines, each guarded by its object's
 * mutex. Random and GuidSource keep separate engines, so drawing from one does not shift the
 * sequence of the other. Both start from system entropy unless given a seed, and Seed restarts the
 * sequence. A replay needs the same calls in the same order.
 */
#include "platform/core/random.h"

#include <fmt/format.h>

#include <utility>

namespace platform {
namespace {

std::uint64_t EntropySeed() {
  std::random_device device;
  return (static_cast<std::uint64_t>(device()) << 32) ^ device();
}

// Uniform in [0, bound) by rejection, so no value is favoured.
std::uint64_t Below(std::mt19937_64& engine, std::uint64_t bound) {
  // The limit is a multiple of bound, so each remainder comes from equally many draws: for bound
  // 10, UINT64_MAX % 10 is 5, and the top 6 values are drawn again. The bound must not be 0.
  const std::uint64_t limit = UINT64_MAX - UINT64_MAX % bound;
  std::uint64_t draw = engine();
  while (draw >= limit) draw = engine();
  return draw % bound;
}

}  // namespace

Random::Random() : engine_(EntropySeed()) {}
Random::Random(std::uint64_t seed) : engine_(seed) {}

Random& Random::Global() {
  static Random random;
  return random;
}

void Random::Seed(std::uint64_t seed) {
  std::lock_guard lock(mutex_);
  engine_.seed(seed);
}

int Random::IntRange(int minInclusive, int maxExclusive) {
  // An empty range returns before any draw, so it does not advance the sequence; it also keeps a
  // zero span away from Below.
  if (maxExclusive <= minInclusive) return minInclusive;
  // Widened first because the span may not fit an int: from INT_MIN to INT_MAX it is 4294967295.
  const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
  std::lock_guard lock(mutex_);
  return static_cast<int>(minInclusive + static_cast<std::int64_t>(Below(engine_, span)));
}

float Random::FloatRange(float minInclusive, float maxInclusive) {
  if (maxInclusive < minInclusive) std::swap(minInclusive, maxInclusive);
  // 2^24 + 1 equally spaced steps from the lower to the upper bound.
  constexpr std::uint64_t kSteps = 1U << 24;
  std::uint64_t step = 0;
  {
    std::lock_guard lock(mutex_);
    step = Below(engine_, kSteps + 1);
  }
  // The last step gives exactly 1, which makes the upper bound reachable. For the range 0 to 8,
  // step 2^22 gives t = 0.25 and the result 2.
  const double t = static_cast<double>(step) / static_cast<double>(kSteps);
  return static_cast<float>(minInclusive + (static_cast<double>(maxInclusive) - minInclusive) * t);
}

std::string Guid::ToString() const {
  // Zero padding fixes the width of each group, which is what lets the texts sort as the numbers
  // do.
  return fmt::format("{:08x}-{:04x}-{:04x}-{:04x}-{:012x}", high >> 32, (high >> 16) & 0xFFFFU,
                     high & 0xFFFFU, low >> 48, low & 0xFFFFFFFFFFFFULL);
}

GuidSource::GuidSource() : engine_(EntropySeed()) {}
GuidSource::GuidSource(std::uint64_t seed) : engine_(seed) {}

GuidSource& GuidSource::Global() {
  static GuidSource source;
  return source;
}

void GuidSource::Seed(std::uint64_t seed) {
  std::lock_guard lock(mutex_);
  engine_.seed(seed);
}

Guid GuidSource::NewGuid() {
  Guid guid;
  {
    std::lock_guard lock(mutex_);
    // Both halves are drawn under one lock, so another thread's draw cannot fall between them and
    // a replay pairs the same halves.
    guid.high = engine_();
    guid.low = engine_();
  }
  // Version 4 in the high nibble of byte 6; variant 10xx in byte 8.
  guid.high = (guid.high & ~0xF000ULL) | 0x4000ULL;
  // Only the top two bits change: a leading hex digit F becomes B.
  guid.low = (guid.low & ~(0xC000ULL << 48)) | (0x8000ULL << 48);
  return guid;
}

}  // namespace platform
