#pragma once
// A stat bar: a slider whose background switches to its "higher" picture
// once the value passes half of the slider's maximum. A copy (the bar of an
// instantiated screen) moves its own slider and background, not the
// template's.

#include <memory>

#include "platform/assets/sprite.h"
#include "platform/scene/game_object.h"
#include "platform/ui/image.h"
#include "platform/ui/slider.h"

namespace pellucor {

class UISliderItem : public platform::Cloneable<UISliderItem> {
 public:
  UISliderItem() = default;
  UISliderItem(const UISliderItem& other);

  // [SECTION] Settings of its template
  std::shared_ptr<const platform::Sprite> bgLowerSprite;
  std::shared_ptr<const platform::Sprite> bgHigherSprite;
  platform::ObjectRef<platform::Image> bgImg;
  platform::ObjectRef<platform::Slider> slider;

  float MaxValue() const;
  void SetMaxValue(float value);
  float MinValue() const;
  void SetMinValue(float value);
  float Value() const;
  // The slider keeps the value inside its range.
  void SetValue(float value);

 protected:
  void Awake() override;

 private:
  platform::ObjectRef<platform::GameObject> copiedFrom_;
};

}  // namespace pellucor
