#include "platform/ui/slider.h"

#include <algorithm>
#include <cmath>

namespace platform {

Slider::Slider(const Slider& other)
    : Cloneable(other),
      minValue_(other.minValue_),
      maxValue_(other.maxValue_),
      wholeNumbers_(other.wholeNumbers_),
      value_(other.value_) {}

void Slider::SetRange(float minValue, float maxValue) {
  minValue_ = minValue;
  maxValue_ = maxValue;
  Set(value_, false);
}

void Slider::SetWholeNumbers(bool wholeNumbers) {
  wholeNumbers_ = wholeNumbers;
  Set(value_, false);
}

float Slider::Constrained(float value) const {
  const float low = std::min(minValue_, maxValue_);
  const float high = std::max(minValue_, maxValue_);
  float result = std::isnan(value) ? low : std::clamp(value, low, high);
  if (wholeNumbers_) result = std::round(result);
  return result;
}

void Slider::Set(float value, bool notify) {
  const float constrained = Constrained(value);
  if (constrained == value_) return;
  value_ = constrained;
  if (notify) valueChanged_.OnNext(value_);
}

void Slider::SetValue(float value) { Set(value, true); }
void Slider::SetValueWithoutNotify(float value) { Set(value, false); }

float Slider::NormalizedValue() const {
  if (minValue_ == maxValue_) return 0;
  return std::clamp((value_ - minValue_) / (maxValue_ - minValue_), 0.0F, 1.0F);
}

void Slider::SetNormalizedValue(float normalized) {
  SetValue(minValue_ + (maxValue_ - minValue_) * std::clamp(normalized, 0.0F, 1.0F));
}

}  // namespace platform
