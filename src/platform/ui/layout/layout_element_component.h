#pragma once
// Per-child layout settings: a child whose IgnoreLayout is set is left out by
// its parent's layout group (neither placed nor counted).

#include "platform/scene/game_object.h"

namespace platform {

class LayoutElement : public Cloneable<LayoutElement> {
 public:
  bool IgnoreLayout() const { return ignoreLayout_; }
  void SetIgnoreLayout(bool ignore) { ignoreLayout_ = ignore; }

 private:
  bool ignoreLayout_ = false;
};

}  // namespace platform
