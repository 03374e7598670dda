#pragma once
// The game's status line for the front ends: the current level, the coins,
// the current cat's name, age and life points, the foods in the fridge, and
// in the coloring scene the part to trace or paint now; read from the game's
// controllers each time it is asked. A value the game does not have yet
// (before the player's data is loaded) is left out. It also names the
// game's pictures for buttons that show only a picture: items by their
// table names, cooking ingredients by their ids, the hub's features by the
// buttons that open them.

#include <map>
#include <string>

#include "frontend/status/game_status.h"

namespace platform {
class DiContainer;
}

namespace app {

class GameStatus final : public frontend::IGameStatus {
 public:
  explicit GameStatus(platform::DiContainer& project) : project_(project) {}
  std::vector<frontend::StatusField> Fields() const override;
  std::string PictureName(const std::string& pictureKey) const override;

 private:
  // Filled from the tables once they are read.
  void LearnPictureNames() const;

  platform::DiContainer& project_;
  mutable std::map<std::string, std::string> pictureNames_;
};

// "diy_chicken_bits" -> "Chicken bits": an ingredient's id as a name.
std::string IngredientName(const std::string& id);

}  // namespace app
