#pragma once
// The skin shop's cat (in the skin-shop group), and the skin of the hub's
// cat (the one animated cat of the home group), which wears the selected
// skin at the cat's size.

namespace platform {
class GameObject;
}

namespace pellucor {

// Before the scene's container is made: the container finds the shop's cat.
void BuildSkinShopRoom(platform::GameObject& skinShopGroup);
// Before the container too: one slot per decoration category of the shipped
// table, in the decoration group, and the place of the upgrade effect.
void BuildDecorationRoom(platform::GameObject& decorationGroup);
// After it, on the animated cat: the selected skin on the cat's own sprite
// renderer, and the size of the cat's age each time the cat is enabled (the
// skin manager asks the container for its services when it wakes).
void DressHomeCat(platform::GameObject& cat);

}  // namespace pellucor
