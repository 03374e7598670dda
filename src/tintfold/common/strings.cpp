/*
 * Builds asset keys by plain concatenation; input is not checked, so an empty address yields the
 * bare suffix.
 */
#include "tintfold/common/strings.h"

namespace tintfold::Strings {

std::string ToColoredBrushAddress(std::string_view brushImageAddress) {
  return std::string(brushImageAddress) + ".colored";
}
std::string ToBaseBrushAddress(std::string_view brushImageAddress) { return std::string(brushImageAddress) + ".base"; }
std::string ToIconLevelAddress(std::string_view levelAssetName) { return std::string(levelAssetName) + ".icon"; }
// The id is written in decimal without padding: 7 gives "Gallery_7".
std::string ToGalleryAddress(int id) { return "Gallery_" + std::to_string(id); }
std::string ToGalleryImageAddress(int id) { return "GalleryImage_" + std::to_string(id); }

}  // namespace tintfold::Strings
