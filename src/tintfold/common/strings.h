#pragma once
// The asset keys of the coloring module, built in one place.

#include <string>
#include <string_view>

namespace tintfold::Strings {

// The brush's two sprites: "<image address>.colored" and ".base".
std::string ToColoredBrushAddress(std::string_view brushImageAddress);
std::string ToBaseBrushAddress(std::string_view brushImageAddress);
// A level's icon: "<level asset name>.icon".
std::string ToIconLevelAddress(std::string_view levelAssetName);
// A gallery picture and its preview: "Gallery_<id>", "GalleryImage_<id>".
std::string ToGalleryAddress(int id);
std::string ToGalleryImageAddress(int id);

}  // namespace tintfold::Strings
