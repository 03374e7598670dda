#pragma once
// The cat's order in a speech bubble: one square picture per ordered
// ingredient, pooled copies of an image template under `parentItem`, each
// `itemRatioSizeWithParent` of the parent's height. Hidden when it wakes.

#include <memory>
#include <vector>

#include "platform/assets/sprite.h"
#include "platform/scene/game_object.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"

namespace pellucor {

class DIYOrderItem : public platform::Cloneable<DIYOrderItem> {
 public:
  DIYOrderItem() = default;
  DIYOrderItem(const DIYOrderItem& other)
      : Cloneable(other),
        itemRatioSizeWithParent(other.itemRatioSizeWithParent),
        parentItem(other.parentItem),
        imageTemplate(other.imageTemplate),
        canvasGroup(other.canvasGroup),
        copiedFrom_(&other.GetGameObject()) {}

  // [SECTION] Scene settings
  float itemRatioSizeWithParent = 0.9F;
  platform::ObjectRef<platform::RectTransform> parentItem;
  platform::ObjectRef<platform::Image> imageTemplate;
  platform::ObjectRef<platform::CanvasGroup> canvasGroup;

  // Shows one picture per sprite, in order.
  void BindData(const std::vector<std::shared_ptr<const platform::Sprite>>& sprites);
  // Returns the pictures to their pool and hides the bubble.
  void Disable();

  float ParentHeight() const { return parentHeight_; }
  const std::vector<platform::ObjectRef<platform::Image>>& Images() const { return images_; }

 protected:
  void Awake() override;

 private:
  void SetAlpha(float alpha);

  platform::ObjectRef<platform::GameObject> copiedFrom_;
  float parentHeight_ = 0.0F;
  std::vector<platform::ObjectRef<platform::Image>> images_;
};

}  // namespace pellucor
