#pragma once
// References set on a template (as an editor would set them) still point
// into the template after it is copied. The components of a cut-scene copy,
// and the parts inside a view, re-aim them when they wake: at the same place
// under the copy's root, wherever the copy was placed in the scene. That
// root is the nearest object marked with CutSceneContentRoot, or carrying a
// view (a screen's view or a list cell).

#include <type_traits>

#include "corbelin/screenflow/mvp/base_view.h"
#include "corbelin/screenflow/mvp/t_view_mono.h"
#include "corbelin/screenflow/mvp/view_references.h"
#include "platform/scene/component.h"
#include "platform/scene/game_object.h"
#include "platform/scene/template_references.h"

namespace pellucor {

// Marks the root object of a cut-scene template and of each of its copies.
// A copy's root wakes as it is made, while its template is still loaded: it
// re-aims then the places the dialog lines show at, for the timelines that
// wake later (their template may be gone by then).
class CutSceneContentRoot : public platform::Cloneable<CutSceneContentRoot> {
 protected:
  void Awake() override;
};

template <class T>
platform::ObjectRef<T> RebindInContent(const platform::ObjectRef<T>& ref, const platform::Component& self) {
  for (const platform::Transform* at = &self.GetTransform(); at; at = at->Parent()) {
    const platform::GameObject& object = at->GetGameObject();
    if (object.GetComponent<CutSceneContentRoot>() || object.GetComponent<corbelin::BaseView>() ||
        object.GetComponent<corbelin::TViewMono>()) {
      if constexpr (std::is_same_v<T, platform::GameObject>) {
        return corbelin::ReaimObjectAtCopy(ref, object);
      } else {
        return corbelin::ReaimAtCopy(ref, object);
      }
    }
  }
  return platform::ReboundToTree(ref, self.GetTransform());
}

}  // namespace pellucor
