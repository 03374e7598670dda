/*
 * Picks a name by choosing a fixed list for the kind and drawing an index into it from
 * Random::Global(). Both public methods go through NamesOf, so the count matches the list that is
 * drawn from, also for unknown kinds. Each name costs one IntRange call on the shared source,
 * which moves the sequence on for its other users too.
 */
#include "platform/core/random_name_generator.h"

#include <array>
#include <span>
#include <string_view>

#include "platform/core/random.h"

namespace platform {

namespace {

// The order and number of names decide what a seeded run yields, so reordering or adding entries
// changes replays. The array size is written out: too many names fail to compile, while too few
// would leave empty names at the end that could be drawn.
constexpr std::array<std::string_view, 40> kPetNames = {
    "Luna",  "Milo",   "Oliver", "Bella", "Leo",    "Nala",  "Simba",  "Chloe", "Oscar", "Lily",
    "Max",   "Daisy",  "Felix",  "Coco",  "Jasper", "Rosie", "Tiger",  "Mia",   "Ginger", "Sophie",
    "Toby",  "Willow", "Pepper", "Ruby",  "Finn",   "Hazel", "Mochi",  "Olive", "Sammy", "Poppy",
    "Ollie", "Maple",  "Pumpkin", "Ivy",  "Theo",   "Clara", "Biscuit", "Ellie", "Jack", "Zoe"};

// The regional lists hold 16 names each, so the same draw picks the same position in whichever
// region is asked for: index 3 is "Madison" here and "Camila" in kLatinAmerica.
constexpr std::array<std::string_view, 16> kNorthAmerica = {
    "James", "Emily", "Michael", "Madison", "Tyler", "Ashley", "Ryan",  "Hannah",
    "Jacob", "Olivia", "Ethan",  "Abigail", "Logan", "Brooke", "Mason", "Kayla"};
constexpr std::array<std::string_view, 16> kLatinAmerica = {
    "Mateo", "Valentina", "Santiago", "Camila", "Diego", "Lucia", "Joaquin", "Mariana",
    "Thiago", "Isabela", "Gabriel",  "Renata", "Andres", "Paula", "Rafael", "Ximena"};
constexpr std::array<std::string_view, 16> kWesternEurope = {
    "Lukas", "Emma", "Hugo",  "Camille", "Jonas", "Lea",   "Matteo", "Giulia",
    "Noah",  "Sofie", "Louis", "Anna",  "Pablo", "Marta", "Lars",   "Ines"};
constexpr std::array<std::string_view, 16> kEasternEurope = {
    "Ivan",  "Anastasia", "Dmitri", "Olga",  "Piotr", "Zofia", "Andrei", "Irina",
    "Marek", "Katarzyna", "Nikola", "Elena", "Bogdan", "Milena", "Pavel", "Daria"};
constexpr std::array<std::string_view, 16> kEastAsia = {
    "Haruto", "Yui",  "Minjun", "Jiwoo", "Wei",   "Mei",  "Sora",  "Hana",
    "Jisoo",  "Ren",  "Hao",    "Xiu",   "Kenta", "Aoi",  "Seojun", "Lan"};
constexpr std::array<std::string_view, 16> kSouthAsia = {
    "Aarav", "Priya",  "Arjun", "Ananya", "Minh", "Linh",  "Somchai", "Ploy",
    "Rizal", "Siti",   "Vikram", "Meera", "Tuan", "Dewi",  "Rohan",   "Kavya"};
constexpr std::array<std::string_view, 16> kMiddleEastAfrica = {
    "Omar",  "Layla", "Yusuf", "Amira", "Karim", "Fatima", "Kwame", "Amara",
    "Tariq", "Noor",  "Chidi", "Zainab", "Emre", "Elif",   "Sipho", "Ayana"};

// The span points into the constant arrays above, which live as long as the program. A new region
// needs a case here as well as a higher kRegionKinds; without the case it would quietly get the
// pet names.
std::span<const std::string_view> NamesOf(int kind) {
  switch (kind) {
    case 1:
      return kNorthAmerica;
    case 2:
      return kLatinAmerica;
    case 3:
      return kWesternEurope;
    case 4:
      return kEasternEurope;
    case 5:
      return kEastAsia;
    case 6:
      return kSouthAsia;
    case 7:
      return kMiddleEastAfrica;
    default:
      return kPetNames;
  }
}

}  // namespace

std::string RandomNameGenerator::GetRandomName(int kind) {
  const std::span<const std::string_view> names = NamesOf(kind);
  // The upper bound is exclusive, so 40 names give 0 to 39. The list must not be empty:
  // IntRange(0, 0) returns 0, which would then index past its end.
  const int index = Random::Global().IntRange(0, static_cast<int>(names.size()));
  return std::string(names[static_cast<std::size_t>(index)]);
}

int RandomNameGenerator::CountNames(int kind) { return static_cast<int>(NamesOf(kind).size()); }

}  // namespace platform
