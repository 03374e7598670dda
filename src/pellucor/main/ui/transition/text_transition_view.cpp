/*
 * Points both label references at the woken copy's own objects, after the base has handled the
 * transition.
 */
#include "pellucor/main/ui/transition/text_transition_view.h"

#include "corbelin/screenflow/mvp/view_references.h"

namespace pellucor {

void TextTransitionView::Awake() {
  BaseTransitionView::Awake();
  title = corbelin::ReaimAtCopy(title, GetGameObject());
  content = corbelin::ReaimAtCopy(content, GetGameObject());
}

}  // namespace pellucor
