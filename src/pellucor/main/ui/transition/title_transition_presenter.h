/*
 * Ties the title curtain's view to its asset key and answers the data-binding step with an already
 * finished task, as there is no model to write.
 */
#pragma once
// The title curtain's presenter: binds nothing.

#include "pellucor/extensions/addressable_id_attribute.h"
#include "pellucor/main/ui/transition/base_transition_presenter.h"
#include "pellucor/main/ui/transition/title_transition_view.h"

namespace pellucor {

class TitleTransitionPresenter : public BaseTransitionPresenter<TitleTransitionView> {
 public:
  static constexpr AddressableId<TitleTransitionPresenter> kAddressableId{"TitleTransitionView"};

  platform::Task<> BindData() override { return platform::Task<>::Completed(); }
};

}  // namespace pellucor
