#pragma once
// The cat of the feed-the-cat scene; its poop item shows while the cat is
// not clean.

#include "platform/scene/game_object.h"

namespace pellucor {

class FtcCatView : public platform::Cloneable<FtcCatView> {
 public:
  FtcCatView() = default;
  FtcCatView(const FtcCatView&) = default;

  // [SECTION] Scene settings
  platform::ObjectRef<platform::GameObject> dirtyItem;
};

}  // namespace pellucor
