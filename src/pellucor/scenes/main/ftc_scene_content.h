#pragma once
// The scene's main camera (orthographic, looking along +z at the rooms),
// and the objects of the main scene's feed-the-cat room, placed under the
// room's group: the cat with its animator, speech anchor and poop, the
// bowl with its trigger, fill marker and eating effect, and the foods the
// player can carry to the bowl. Each is a named scene object with a
// transform and, where there is something to see, a sprite.

#include <string>

#include "platform/scene/game_object.h"

namespace pellucor {

struct FtcSceneObjects {
  platform::ObjectRef<platform::GameObject> cat;
  platform::ObjectRef<platform::GameObject> bowl;
};

void BuildMainCamera();
// The picture `backdrop` behind a room's group, filling the main camera's
// view.
void BuildRoomBackdrop(platform::GameObject& group, const std::string& backdrop);
// The cat and the bowl, which the feed-the-cat installer is given.
FtcSceneObjects BuildFtcRoom(platform::GameObject& holder);
// The draggable foods, which find their services in the scene's container:
// made once it is installed.
void BuildFtcFoods(platform::GameObject& holder, const FtcSceneObjects& room);
// The hub's skin and decoration gift boxes in their groups (which the home
// state shows on the cat's gift ages), each opened by a tap on its body.
void BuildGiftBoxes(platform::GameObject& skinGiftGroup, platform::GameObject& decorGiftGroup);

}  // namespace pellucor
