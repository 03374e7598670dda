#pragma once
// The title curtain: a plain transition view.

#include "pellucor/main/ui/transition/base_transition_view.h"

namespace pellucor {

class TitleTransitionView : public platform::Cloneable<TitleTransitionView, BaseTransitionView> {
 public:
  TitleTransitionView() = default;
  TitleTransitionView(const TitleTransitionView&) = default;
};

}  // namespace pellucor
