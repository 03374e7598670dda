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

class PlayerState {
 public:
  std::shared_ptr<PlayerData> PlayerData = std::make_shared<corbelin::PlayerData>();
};

}  // namespace corbelin
