#include "pellucor/main/ui/screens/feed_the_cat/ui_slider_item.h"

namespace pellucor {

float UISliderItem::MaxValue() const {
  const platform::Slider* bar = slider.Get();
  return bar ? bar->MaxValue() : 0.0F;
}

void UISliderItem::SetMaxValue(float value) {
  if (platform::Slider* bar = slider.Get()) bar->SetRange(bar->MinValue(), value);
}

float UISliderItem::MinValue() const {
  const platform::Slider* bar = slider.Get();
  return bar ? bar->MinValue() : 0.0F;
}

void UISliderItem::SetMinValue(float value) {
  if (platform::Slider* bar = slider.Get()) bar->SetRange(value, bar->MaxValue());
}

float UISliderItem::Value() const {
  const platform::Slider* bar = slider.Get();
  return bar ? bar->Value() : 0.0F;
}

void UISliderItem::SetValue(float value) {
  platform::Slider* bar = slider.Get();
  if (!bar) return;
  bar->SetValue(value);
  if (platform::Image* background = bgImg.Get()) {
    background->SetSprite(value > 0.5F * bar->MaxValue() ? bgHigherSprite : bgLowerSprite);
  }
}

}  // namespace pellucor
