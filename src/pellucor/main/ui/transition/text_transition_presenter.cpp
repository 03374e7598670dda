/*
 * Copies a model's two texts into the view's labels and finishes synchronously.
 */
#include "pellucor/main/ui/transition/text_transition_presenter.h"

#include <stdexcept>

namespace pellucor {

platform::Task<> TextTransitionPresenter::BindData(std::shared_ptr<TextTransitionModel> model) {
  // This is not a coroutine, so the exception leaves the call itself instead of being held in the
  // returned task.
  if (!model) throw std::logic_error("TextTransitionPresenter was opened with no model");
  TextTransitionView& view = platform::ObjectRef<TextTransitionView>(View()).Require();
  platform::ObjectRef<platform::Text>(view.Title()).Require().SetText(model->title);
  platform::ObjectRef<platform::Text>(view.Content()).Require().SetText(model->content);
  return platform::Task<>::Completed();
}

}  // namespace pellucor
