#pragma once
// The stand-in flag catalogue "CountryFlags": a template object carrying a
// CountryFlags with one plain placeholder sprite per country code.

#include <string>
#include <vector>

namespace platform {
class AssetSystem;
class GameObject;
}  // namespace platform

namespace halvane {

// The codes the stand-in catalogue holds ("us" among them).
const std::vector<std::string>& PlaceholderFlagCodes();

class CountryFlags;

// Adds a catalogue of the placeholder flags to `object`.
CountryFlags& AddPlaceholderFlags(platform::GameObject& object);

// The catalogue's template object.
platform::GameObject& BuildCountryFlagsCatalogue();

// Registers "CountryFlags", unless its key is known already.
void RegisterCountryFlagsAsset(platform::AssetSystem& assets);

}  // namespace halvane
