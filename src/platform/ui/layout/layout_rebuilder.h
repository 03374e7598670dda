#pragma once
// LayoutRebuilder: rectangles marked for a layout rebuild are rebuilt once,
// in the frame loop's LateUpdate phase: for each marked rectangle, the layout
// controllers on it and on its descendants (deepest first, so groups see
// their children's final sizes) get SetLayoutHorizontal, then
// SetLayoutVertical. While that runs, IsRebuildingLayout() is true; marks
// made during it are rebuilt in the next pass. Main thread only.

#include "platform/ui/rect_transform.h"

namespace platform {

class DrivenRectTransformTracker;

class LayoutRebuilder {
 public:
  // Marks `rect` for the next pass (several marks make one rebuild).
  static void MarkLayoutForRebuild(RectTransform& rect);
  // Rebuilds `rect` at once.
  static void ForceRebuildLayoutImmediate(RectTransform& rect);
  // True while a rebuild pass runs.
  static bool IsRebuildingLayout();
  // Runs the pass now (the frame loop does it every LateUpdate).
  static void RebuildMarked();
  static int PendingCount();
};

// The rectangle properties a controller drives.
enum class DrivenTransformProperties : unsigned {
  None = 0,
  SizeDeltaX = 1,
  SizeDeltaY = 2,
};

// Records which rectangle a controller drives, so the driven sizes are known
// to be set by layout and not by hand.
class DrivenRectTransformTracker {
 public:
  void Add(const Object& driver, RectTransform& rect, DrivenTransformProperties properties);
  void Clear();
  // The properties driven on `rect` by this tracker.
  unsigned DrivenOn(const RectTransform& rect) const;
  bool Empty() const { return count_ == 0; }

 private:
  struct Entry {
    ObjectRef<RectTransform> rect;
    unsigned properties;
  };
  Entry entries_[4];
  int count_ = 0;
};

// Two floats equal up to rounding: their difference is below the larger of
// 1e-6 times the larger magnitude and 8 times the smallest positive float.
bool Approximately(float a, float b);

}  // namespace platform
