#pragma once
// First names drawn from the engine's random source, so a seeded run draws
// the same names. Kind 0 is short first names that suit a pet and a family
// alike; kinds 1 to 7 are people's first names by world region (1 North
// America, 2 Latin America, 3 Western Europe, 4 Eastern Europe, 5 East Asia,
// 6 South and South-East Asia, 7 Middle East and Africa), for simulated
// players. Any other kind draws from kind 0.

#include <string>

namespace platform {

class RandomNameGenerator {
 public:
  static constexpr int kRegionKinds = 7;

  static std::string GetRandomName(int kind = 0);
  // How many names `kind` draws from.
  static int CountNames(int kind = 0);
};

}  // namespace platform
