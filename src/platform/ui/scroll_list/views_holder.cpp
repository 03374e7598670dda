#include "platform/ui/scroll_list/views_holder.h"

#include <stdexcept>

namespace platform {

void BaseItemViewsHolder::Init(const GameObject& itemTemplate, RectTransform& parent, int itemIndex,
                               bool activateRootGameObject, bool callCollectViews) {
  GameObject& copy = Instantiate(itemTemplate, &parent, false);
  auto* rect = dynamic_cast<RectTransform*>(&copy.GetTransform());
  if (!rect) {
    Destroy(copy);
    throw std::invalid_argument("The item template " + itemTemplate.Name() + " has no rect transform");
  }
  root_ = rect;
  itemIndex_ = itemIndex;
  if (activateRootGameObject) copy.SetActive(true);
  if (callCollectViews) CollectViews();
}

}  // namespace platform
