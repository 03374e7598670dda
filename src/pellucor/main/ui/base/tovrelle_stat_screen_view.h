#pragma once
// The base view of the two screens that show the cat's life-stat header:
// the age text, the heaven and hell bars, the portrait, and the rectangle
// the stat icons fly from.

#include "pellucor/main/ui/base/pellucor_base_screen_view.h"
#include "pellucor/main/ui/items/cat_portrait_view.h"
#include "pellucor/main/ui/items/tovrelle_point_item_view.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace pellucor {

class TovrelleStatScreenView : public platform::Cloneable<TovrelleStatScreenView, PellucorBaseScreenView> {
 public:
  TovrelleStatScreenView() = default;
  TovrelleStatScreenView(const TovrelleStatScreenView&) = default;

  // Set on the view's template; re-aimed at the copy when it wakes.
  platform::ObjectRef<platform::RectTransform> spawnVfxTransform;
  platform::ObjectRef<TovrellePointItemView> hellLifePointItem;
  platform::ObjectRef<TovrellePointItemView> heavenLifePointItem;
  platform::ObjectRef<platform::Text> ageText;
  platform::ObjectRef<CatPortraitView> catPortraitImage;

  platform::RectTransform* SpawnVfxTransform() const { return spawnVfxTransform.Get(); }
  TovrellePointItemView* HellLifePointItem() const { return hellLifePointItem.Get(); }
  TovrellePointItemView* HeavenLifePointItem() const { return heavenLifePointItem.Get(); }
  platform::Text* AgeText() const { return ageText.Get(); }
  CatPortraitView* CatPortraitImage() const { return catPortraitImage.Get(); }

 protected:
  void AwakeEngineEvent() override;
};

}  // namespace pellucor
