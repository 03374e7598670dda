#pragma once
// Small engine helpers of the coloring module: the cached component lookup
// every component of the module uses for its siblings, and operations on
// child objects and UI rectangles.

#include <functional>

#include "platform/scene/game_object.h"
#include "platform/scene/object.h"
#include "platform/ui/rect_transform.h"

namespace tintfold::EngineUtils {

// The component cached in `cache`, looked up again when it is no longer
// valid. Valid means: `check(cache)` holds when a check is given, otherwise
// the cache names a live object (a destroyed component counts as missing).
// A lookup takes `initial()` when given and it yields a component, else the
// component of type T on `component`'s object (null when there is none);
// the result is stored in the cache and returned.
template <class T>
T* GOS(const platform::Component& component, platform::ObjectRef<T>& cache,
       const std::function<T*()>& initial = nullptr, const std::function<bool(T*)>& check = nullptr) {
  const bool valid = check ? check(cache.Get()) : static_cast<bool>(cache);
  if (valid) return cache.Get();
  T* found = initial ? initial() : nullptr;
  if (!found) found = component.GetComponent<T>();
  cache = found;
  return found;
}

// Destroys every direct child object of the component's object; the
// destruction takes effect at the end of the frame.
void ClearChildren(const platform::Component& component);

// The parent of the component's object (null for a root).
platform::Transform* Parent(const platform::Component& component);

// The object's transform when it is a UI rectangle, else null.
platform::RectTransform* UiRect(const platform::Component& component);

// Brings the UI layout under `rect` up to date at once.
void RebuildLayoutNow(platform::RectTransform& rect);

// Runs `action` on each direct child of `transform`, in sibling order.
void ForChildren(platform::Transform& transform, const std::function<void(platform::Transform&)>& action);

}  // namespace tintfold::EngineUtils
