#pragma once
// Item holders of the virtualised scroll list: one item object (a copy of an
// item template) that the list shows at one item index at a time and
// recycles for other indices while the player scrolls.

#include <memory>

#include "platform/scene/game_object.h"
#include "platform/ui/rect_transform.h"

namespace platform {

class BaseItemViewsHolder {
 public:
  virtual ~BaseItemViewsHolder() = default;

  // The item index the holder shows now; in the recycle bin, the index it
  // showed last (-1 before it showed any).
  int ItemIndex() const { return itemIndex_; }
  void SetItemIndex(int index) { itemIndex_ = index; }
  // The holder's item object.
  RectTransform* Root() const { return root_.Get(); }

  // Makes the item object: a copy of `itemTemplate` under `parent`, for
  // `itemIndex`; activates it when asked, then CollectViews when asked.
  void Init(const GameObject& itemTemplate, RectTransform& parent, int itemIndex, bool activateRootGameObject = true,
            bool callCollectViews = true);
  // Finds the components the holder works with on its item object.
  virtual void CollectViews() {}

 private:
  ObjectRef<RectTransform> root_;
  int itemIndex_ = -1;
};

// A grid cell.
class CellViewsHolder : public BaseItemViewsHolder {};

// The plain holder of a list entry.
class ItemViewsHolder : public BaseItemViewsHolder {};

}  // namespace platform
