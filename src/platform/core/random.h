#pragma once
// The engine's random sources. `Random::Global()` is the one integer/float
// source every layer draws from; `GuidSource::Global()` makes version-4
// GUIDs (used as sort keys of random shuffles). Both are seedable so tests
// can replay a run; both are guarded, so a worker thread may draw too.
// The draws are computed by this file alone (not by the standard library's
// distributions), so a seed gives the same values on every build.

#include <compare>
#include <cstdint>
#include <mutex>
#include <random>
#include <string>

namespace platform {

class Random {
 public:
  // Seeded from the machine's entropy source.
  Random();
  explicit Random(std::uint64_t seed);

  // The source of the process.
  static Random& Global();

  void Seed(std::uint64_t seed);

  // Uniform integer in [minInclusive, maxExclusive); minInclusive when the
  // range is empty (maxExclusive <= minInclusive).
  int IntRange(int minInclusive, int maxExclusive);
  // Uniform float in [minInclusive, maxInclusive], both bounds reachable.
  // Bounds given the other way round are swapped.
  float FloatRange(float minInclusive, float maxInclusive);

 private:
  std::mutex mutex_;
  std::mt19937_64 engine_;
};

// A 128-bit identifier. Ordered as an unsigned 128-bit number whose high
// half is the first eight bytes of the canonical text form: comparing two
// GUIDs gives the same answer as comparing their texts.
struct Guid {
  std::uint64_t high = 0;
  std::uint64_t low = 0;

  // Lower-case canonical form "xxxxxxxx-xxxx-4xxx-yxxx-xxxxxxxxxxxx".
  std::string ToString() const;

  friend constexpr auto operator<=>(const Guid&, const Guid&) = default;
};

class GuidSource {
 public:
  GuidSource();
  explicit GuidSource(std::uint64_t seed);

  // The source of the process.
  static GuidSource& Global();

  void Seed(std::uint64_t seed);
  // A random version-4 (variant 1) GUID.
  Guid NewGuid();

 private:
  std::mutex mutex_;
  std::mt19937_64 engine_;
};

}  // namespace platform
