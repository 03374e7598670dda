#pragma once
// Every picture the game ships, by the asset key its tables and templates
// name: the cats in each skin's colours, the foods and their textures, the
// room objects, the icons, the daily packs and the feature badges. Each is
// drawn here from shapes; the generator writes them as PNG files under
// resources/Pictures, where the game loads them by key.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace pictures {

struct Picture {
  std::string key;
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgba;  // rows from the top
};

// The keys of every picture, sorted.
std::vector<std::string> PictureKeys();
// The picture of `key`, drawn; none for a key that has no picture.
std::optional<Picture> DrawPicture(const std::string& key);

}  // namespace pictures
