#pragma once
// The skin shop's cat (in the skin-shop group) and the cat of the hub (in
// the home group), which wears the selected skin at the cat's size.

namespace platform {
class GameObject;
}

namespace pellucor {

// Before the scene's container is made: the container finds the shop's cat.
void BuildSkinShopRoom(platform::GameObject& skinShopGroup);
// Before the container too: one slot per decoration category of the shipped
// table, in the decoration group, and the place of the upgrade effect.
void BuildDecorationRoom(platform::GameObject& decorationGroup);
// After it: the cat asks the container for its services when it wakes.
void BuildHomeCat(platform::GameObject& homeGroup);

}  // namespace pellucor
