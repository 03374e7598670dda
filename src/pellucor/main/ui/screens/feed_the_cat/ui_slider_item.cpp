/*
 * Forwards a stat bar's range and value to its slider and picks the background sprite from the
 * value last set. The copy constructor takes over the template's references and notes the object
 * it was copied from; Awake needs that object to re-aim them at the copy's own parts. With no
 * slider the getters return zero and the setters do nothing.
 */
#include "pellucor/main/ui/screens/feed_the_cat/ui_slider_item.h"

#include "corbelin/screenflow/mvp/view_references.h"

namespace pellucor {

UISliderItem::UISliderItem(const UISliderItem& other)
    : Cloneable(other),
      bgLowerSprite(other.bgLowerSprite),
      bgHigherSprite(other.bgHigherSprite),
      bgImg(other.bgImg),
      slider(other.slider),
      copiedFrom_(&other.GetGameObject()) {}

void UISliderItem::Awake() {
  bgImg = corbelin::ReaimFromSource(bgImg, copiedFrom_.Get(), GetGameObject());
  slider = corbelin::ReaimFromSource(slider, copiedFrom_.Get(), GetGameObject());
}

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
    // Strictly above half of the maximum, and the minimum plays no part: with a maximum of 100, 50
    // shows the lower sprite and 51 the higher.
    background->SetSprite(value > 0.5F * bar->MaxValue() ? bgHigherSprite : bgLowerSprite);
  }
}

}  // namespace pellucor
