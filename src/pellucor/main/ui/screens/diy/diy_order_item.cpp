/*
 * Spawns pooled pictures into the bubble and shows or hides it through alpha, with Disable due
 * between two calls of BindData because binding adds pictures without removing earlier ones.
 */
#include "pellucor/main/ui/screens/diy/diy_order_item.h"

#include "corbelin/object_pool/object_pool_extensions.h"
#include "corbelin/screenflow/mvp/view_references.h"

namespace pellucor {

void DIYOrderItem::Awake() {
  const platform::GameObject& self = GetGameObject();
  // The references still point into the object this one was copied from, so they are mapped across
  // before the parent's height is read.
  parentItem = corbelin::ReaimFromSource(parentItem, copiedFrom_.Get(), self);
  canvasGroup = corbelin::ReaimFromSource(canvasGroup, copiedFrom_.Get(), self);
  imageTemplate = corbelin::ReaimFromSource(imageTemplate, copiedFrom_.Get(), self);
  if (const platform::RectTransform* parent = parentItem.Get()) parentHeight_ = parent->GetRect().height;
  SetAlpha(0.0F);
}

void DIYOrderItem::SetAlpha(float alpha) {
  if (platform::CanvasGroup* group = canvasGroup.Get()) group->SetAlpha(alpha);
}

void DIYOrderItem::BindData(const std::vector<std::shared_ptr<const platform::Sprite>>& sprites) {
  SetAlpha(0.0F);
  platform::Image* prefab = imageTemplate.Get();
  platform::RectTransform* parent = parentItem.Get();
  if (prefab && parent) {
    // A height of 0 read in Awake is measured again here. At the default ratio of 0.9, a parent
    // 200 high gives pictures 180 wide and high.
    if (parentHeight_ <= 0.0F) parentHeight_ = parent->GetRect().height;
    const float side = itemRatioSizeWithParent * parentHeight_;
    for (const std::shared_ptr<const platform::Sprite>& sprite : sprites) {
      platform::Image* image = corbelin::ObjectPoolExtensions::Spawn(prefab, parent);
      if (!image) continue;
      if (auto* rect = dynamic_cast<platform::RectTransform*>(&image->GetTransform())) rect->SetSizeDelta({side, side});
      image->SetSprite(sprite);
      images_.emplace_back(image);
    }
  }
  SetAlpha(1.0F);
}

void DIYOrderItem::Disable() {
  if (platform::Image* prefab = imageTemplate.Get()) corbelin::ObjectPoolExtensions::RecycleAll(prefab);
  images_.clear();
  SetAlpha(0.0F);
}

}  // namespace pellucor
