/*
 * Draws a first name from a fixed table through the engine's global random source; no draw is
 * remembered, so two calls can give the same name.
 */
#include "pellucor/main/systems/random_name/random_name_generator.h"

#include <array>
#include <string_view>

#include "platform/core/random.h"

namespace pellucor {

namespace {

constexpr std::array<std::string_view, 40> kFirstNames = {
    "Luna",  "Milo",   "Oliver", "Bella", "Leo",    "Nala",  "Simba",  "Chloe", "Oscar", "Lily",
    "Max",   "Daisy",  "Felix",  "Coco",  "Jasper", "Rosie", "Tiger",  "Mia",   "Ginger", "Sophie",
    "Toby",  "Willow", "Pepper", "Ruby",  "Finn",   "Hazel", "Mochi",  "Olive", "Sammy", "Poppy",
    "Ollie", "Maple",  "Pumpkin", "Ivy",  "Theo",   "Clara", "Biscuit", "Ellie", "Jack", "Zoe"};

}  // namespace

std::string RandomNameGenerator::GetRandomName(int /*kind*/) {
  // Relies on IntRange leaving out its upper bound: 40 names need indices 0 to 39, and 40 would
  // read past the array.
  const int index = platform::Random::Global().IntRange(0, static_cast<int>(kFirstNames.size()));
  return std::string(kFirstNames[static_cast<std::size_t>(index)]);
}

int RandomNameGenerator::CountNames(int /*kind*/) { return static_cast<int>(kFirstNames.size()); }

}  // namespace pellucor
