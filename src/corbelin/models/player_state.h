#pragma once
// A player profile and its holder.

#include <memory>
#include <string>

namespace platform {
struct Texture;
}

namespace corbelin {

struct PlayerData {
  std::string Email;
  std::string Name;
  std::string Avatar;
  std::shared_ptr<platform::Texture> AvatarTexture;
};

using PlayerDataPtr = std::shared_ptr<PlayerData>;

class PlayerState {
 public:
  PlayerDataPtr PlayerData = std::make_shared<corbelin::PlayerData>();
};

}  // namespace corbelin
