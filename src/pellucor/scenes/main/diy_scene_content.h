#pragma once
// The DIY kitchen of the main scene, placed under the mode's group: the
// bowl with its floor, its liquid and its liquid controller, the spoon,
// the anchor points of pouring and the two virtual cameras (the bowl close
// up, the cat close up); and the pour objects of the shipped ingredients,
// registered as assets under their ModelAddressable keys (solids drop
// pieces, sauces pour a liquid). Each is a named scene object with a
// transform and, where there is something to see, a sprite.

namespace platform {
class AssetSystem;
class GameObject;
}  // namespace platform

namespace pellucor {

void BuildDIYKitchen(platform::GameObject& holder);
void RegisterDIYPourAssets(platform::AssetSystem& assets);

}  // namespace pellucor
