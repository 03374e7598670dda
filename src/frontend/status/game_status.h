#pragma once
// What the game wants a player to see next to its screens (the level, the
// coins, the cat's stats, what to do now) and the names of its pictures,
// handed to the front ends by the app. The front
// ends know nothing of the game: they print or show these fields as given.

#include <string>
#include <vector>

namespace frontend {

struct StatusField {
  std::string label;  // "level", "coins", "age"...
  std::string value;  // as it should read

  friend bool operator==(const StatusField&, const StatusField&) = default;
};

class IGameStatus {
 public:
  virtual ~IGameStatus() = default;
  // The fields as they stand now, in the order they are shown; asked once a
  // frame at most, on the main thread.
  virtual std::vector<StatusField> Fields() const = 0;
  // A picture's name as a player would say it ("Fish" for "food_fish"), for
  // a button that shows only a picture; empty when the game has none.
  virtual std::string PictureName(const std::string& pictureKey) const {
    (void)pictureKey;
    return {};
  }
};

// "level 3 | coins 120 | age 2": the fields as one line.
std::string FormatStatus(const std::vector<StatusField>& fields);

}  // namespace frontend
