#pragma once
// The first names the adoption offers: two for the families, one as the
// kitten's suggested name. Drawn from the engine's random source, so a
// seeded run draws the same names.

#include <string>

namespace pellucor {

class RandomNameGenerator {
 public:
  // Kind 0 is the only list: short first names that suit a pet and a family
  // alike. Another kind draws from it too.
  static std::string GetRandomName(int kind = 0);
  static int CountNames(int kind = 0);
};

}  // namespace pellucor
