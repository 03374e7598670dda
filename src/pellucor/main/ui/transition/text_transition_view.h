#pragma once
// The text curtain: a transition view with a title and a content label.

#include "pellucor/main/ui/transition/base_transition_view.h"
#include "platform/ui/text.h"

namespace pellucor {

class TextTransitionView : public platform::Cloneable<TextTransitionView, BaseTransitionView> {
 public:
  TextTransitionView() = default;
  TextTransitionView(const TextTransitionView&) = default;

  platform::Text* Title() const { return title.Get(); }
  platform::Text* Content() const { return content.Get(); }

  // Set on the view's template; re-aimed at the copy's labels when it wakes.
  platform::ObjectRef<platform::Text> title;
  platform::ObjectRef<platform::Text> content;

 protected:
  void Awake() override;
};

}  // namespace pellucor
