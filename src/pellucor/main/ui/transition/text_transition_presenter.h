#pragma once
// The text curtain's presenter: writes the model's title and content into
// the view's labels. Opened without a model, the view keeps the texts of
// the last model.

#include "pellucor/extensions/addressable_id_attribute.h"
#include "pellucor/main/ui/transition/base_transition_presenter.h"
#include "pellucor/main/ui/transition/text_transition_model.h"
#include "pellucor/main/ui/transition/text_transition_view.h"

namespace pellucor {

class TextTransitionPresenter : public BaseTransitionPresenter<TextTransitionView, TextTransitionModel> {
 public:
  static constexpr AddressableId<TextTransitionPresenter> kAddressableId{"TextTransitionView"};

  using BaseTransitionPresenter::BindData;
  // A null model, or a view without a label, fails with std::logic_error.
  platform::Task<> BindData(std::shared_ptr<TextTransitionModel> model) override;
};

}  // namespace pellucor
