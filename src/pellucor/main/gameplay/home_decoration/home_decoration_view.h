#pragma once
// The room's decoration slots and the place where the upgrade effect plays.

#include <vector>

#include "pellucor/main/gameplay/home_decoration/decoration_holder_view.h"
#include "platform/scene/component.h"
#include "platform/scene/transform.h"

namespace pellucor {

class HomeDecorationView : public platform::Cloneable<HomeDecorationView> {
 public:
  HomeDecorationView() = default;
  HomeDecorationView(const HomeDecorationView& other)
      : Cloneable(other), decorationHolderViews(other.decorationHolderViews), vfxHolder(other.vfxHolder) {}

  // Set in the scene.
  std::vector<platform::ObjectRef<DecorationHolderView>> decorationHolderViews;
  platform::ObjectRef<platform::Transform> vfxHolder;
};

}  // namespace pellucor
