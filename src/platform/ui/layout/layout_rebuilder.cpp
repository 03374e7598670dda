/*
 * Collects rectangles marked for layout in one shared list and rebuilds them from a callback on
 * the frame loop. Marking adds a rectangle once and hooks the callback; the callback takes the
 * whole list, gathers the controllers under each rectangle that still resolves and runs them. A
 * forced rebuild takes the same steps at once and leaves the list alone. The driven-property
 * tracker and the float comparison do not use this shared state.
 */
#include "platform/ui/layout/layout_rebuilder.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <vector>

#include "platform/loop/frame_loop.h"
#include "platform/ui/layout/layout_element.h"

namespace platform {
namespace {

struct Pass {
  std::vector<ObjectRef<RectTransform>> marked;
  bool rebuilding = false;
  FrameLoop* loop = nullptr;
  FrameRegistration registration;
};

Pass& RebuildPass() {
  static Pass pass;
  return pass;
}

void EnsureHooked() {
  Pass& pass = RebuildPass();
  FrameLoop* loop = FrameLoop::Current();
  if (!loop) return;
  // Hooks again when the current loop is another one or the registration has ended.
  if (pass.loop == loop && pass.registration.Active()) return;
  pass.loop = loop;
  pass.registration = loop->Add(FramePhase::LateUpdate, [] { LayoutRebuilder::RebuildMarked(); });
}

void CollectLayoutControllers(Transform& at, std::vector<ILayoutController*>& out) {
  for (Transform* child : at.Children()) CollectLayoutControllers(*child, out);
  GameObject& object = at.GetGameObject();
  if (!object.ActiveInHierarchy()) return;
  for (ILayoutController* controller : object.GetComponents<ILayoutController>()) {
    auto* behaviour = dynamic_cast<Component*>(controller);
    if (behaviour && behaviour->IsActiveAndEnabled()) out.push_back(controller);
  }
}

void Rebuild(RectTransform& rect) {
  std::vector<ILayoutController*> controllers;
  CollectLayoutControllers(rect, controllers);
  // Every horizontal call comes before the first vertical one, so a height that depends on a width
  // can read the final width.
  for (ILayoutController* controller : controllers) controller->SetLayoutHorizontal();
  for (ILayoutController* controller : controllers) controller->SetLayoutVertical();
}

}  // namespace

void LayoutRebuilder::MarkLayoutForRebuild(RectTransform& rect) {
  Pass& pass = RebuildPass();
  ObjectRef<RectTransform> ref(&rect);
  if (std::find(pass.marked.begin(), pass.marked.end(), ref) == pass.marked.end()) pass.marked.push_back(ref);
  EnsureHooked();
}

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform& rect) {
  Pass& pass = RebuildPass();
  // Only the outermost call clears the flag, so a forced rebuild inside a running pass does not
  // end it early.
  const bool outer = !pass.rebuilding;
  pass.rebuilding = true;
  Rebuild(rect);
  if (outer) pass.rebuilding = false;
}

bool LayoutRebuilder::IsRebuildingLayout() { return RebuildPass().rebuilding; }

int LayoutRebuilder::PendingCount() { return static_cast<int>(RebuildPass().marked.size()); }

void LayoutRebuilder::RebuildMarked() {
  Pass& pass = RebuildPass();
  if (pass.rebuilding || pass.marked.empty()) return;
  // The list is moved out first because a controller may mark rectangles meanwhile, and a
  // push_back could invalidate the loop below.
  std::vector<ObjectRef<RectTransform>> marked = std::move(pass.marked);
  pass.marked.clear();
  pass.rebuilding = true;
  for (const auto& ref : marked) {
    if (RectTransform* rect = ref.Get()) Rebuild(*rect);
  }
  pass.rebuilding = false;
}

void DrivenRectTransformTracker::Add(const Object&, RectTransform& rect, DrivenTransformProperties properties) {
  for (int i = 0; i < count_; ++i) {
    if (entries_[i].rect.Get() == &rect) {
      // Repeated adds merge their bits: SizeDeltaX (1), then SizeDeltaY (2), gives 3.
      entries_[i].properties |= static_cast<unsigned>(properties);
      return;
    }
  }
  if (count_ < 4) entries_[count_++] = {&rect, static_cast<unsigned>(properties)};
}

void DrivenRectTransformTracker::Clear() { count_ = 0; }

unsigned DrivenRectTransformTracker::DrivenOn(const RectTransform& rect) const {
  for (int i = 0; i < count_; ++i)
    if (entries_[i].rect.Get() == &rect) return entries_[i].properties;
  return 0;
}

bool Approximately(float a, float b) {
  // The comparison is strict, so the fixed floor is what makes 0 equal 0. Near 1000 the tolerance
  // is about 0.001.
  return std::fabs(b - a) < std::max(1e-6F * std::max(std::fabs(a), std::fabs(b)), FLT_MIN * 8.0F);
}

}  // namespace platform
