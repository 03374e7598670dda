#include "halvane/ui/country_flags/country_flags_assets.h"

#include <memory>

#include "halvane/ui/country_flags/country_flags.h"
#include "platform/assets/asset_system.h"
#include "platform/assets/texture.h"
#include "platform/scene/game_object.h"

namespace halvane {

const std::vector<std::string>& PlaceholderFlagCodes() {
  static const std::vector<std::string> codes = {"us", "kr", "vn", "jp", "in", "sa", "es", "pt", "tr", "pl",
                                                 "th", "ru", "gb", "de", "fr", "it", "br", "mx", "ca", "au",
                                                 "cn", "id", "ph", "eg", "ng", "za", "ar", "nl", "se", "ua"};
  return codes;
}

CountryFlags& AddPlaceholderFlags(platform::GameObject& object) {
  auto& flags = object.AddComponent<CountryFlags>();
  for (const std::string& code : PlaceholderFlagCodes()) {
    // 4:3, as flags are shown.
    flags.listFlagSpite.push_back(
        std::make_shared<platform::Sprite>(code, std::make_shared<platform::Texture>("flag_" + code, 4, 3)));
  }
  return flags;
}

platform::GameObject& BuildCountryFlagsCatalogue() {
  platform::GameObject& root = platform::GameObject::CreateTemplate("CountryFlags");
  AddPlaceholderFlags(root);
  return root;
}

void RegisterCountryFlagsAsset(platform::AssetSystem& assets) {
  const std::string key = "CountryFlags";
  if (!assets.IsKnownKey(key)) {
    assets.RegisterObjectBuilder(key, []() -> platform::GameObject& { return BuildCountryFlagsCatalogue(); });
  }
}

}  // namespace halvane
