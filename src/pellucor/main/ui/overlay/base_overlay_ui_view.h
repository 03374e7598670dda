#pragma once
// The base of overlay views: named after its scene object, re-parented to
// the parent's origin, shown and hidden at once. Subclasses derive through
// platform::Cloneable<Derived, BaseOverlayUIView>.

#include <string>

#include "pellucor/main/ui/overlay/i_overlay_ui_view.h"
#include "platform/scene/game_object.h"

namespace pellucor {

class BaseOverlayUIView : public platform::Cloneable<BaseOverlayUIView>, public virtual IOverlayUIView {
 public:
  std::string ViewName() const override { return GetGameObject().Name(); }
  // Under `parent` without keeping the world position, then at its origin.
  void SetViewParent(platform::Transform* parent) override;
  platform::Task<> Show() override { return platform::Task<>::Completed(); }
  platform::Task<> Hide() override { return platform::Task<>::Completed(); }
};

}  // namespace pellucor
