#pragma once
// The game's status line for the front ends: the current level, the coins
// and the current cat's name and age, read from the game's controllers in
// the project container each time it is asked. A value the game does not
// have yet (before the player's data is loaded) is left out.

#include <memory>

#include "frontend/status/game_status.h"

namespace platform {
class DiContainer;
}

namespace app {

class GameStatus final : public frontend::IGameStatus {
 public:
  explicit GameStatus(platform::DiContainer& project) : project_(project) {}
  std::vector<frontend::StatusField> Fields() const override;

 private:
  platform::DiContainer& project_;
};

}  // namespace app
