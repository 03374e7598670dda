#pragma once
// A slider: a value between a minimum and a maximum (whole numbers only when
// asked). The notifying setter clamps (and rounds) the value and reports a
// change to the OnValueChanged observers; setting the value it already has
// reports nothing. A copy (an instantiated slider) has no observers.

#include "platform/reactive/observable.h"
#include "platform/reactive/subject.h"
#include "platform/ui/selectable.h"

namespace platform {

class Slider : public Cloneable<Slider, Selectable> {
 public:
  Slider() = default;
  Slider(const Slider& other);

  float MinValue() const { return minValue_; }
  float MaxValue() const { return maxValue_; }
  // The value is clamped into the new range (silently).
  void SetRange(float minValue, float maxValue);
  bool WholeNumbers() const { return wholeNumbers_; }
  void SetWholeNumbers(bool wholeNumbers);

  float Value() const { return value_; }
  // Clamps, rounds for whole numbers, and notifies when the value changed.
  void SetValue(float value);
  void SetValueWithoutNotify(float value);
  // The value's place in the range, 0 to 1 (0 for an empty range).
  float NormalizedValue() const;
  void SetNormalizedValue(float normalized);

  Observable<float> OnValueChanged() const { return valueChanged_.AsObservable(); }

 private:
  float Constrained(float value) const;
  void Set(float value, bool notify);

  float minValue_ = 0;
  float maxValue_ = 1;
  bool wholeNumbers_ = false;
  float value_ = 0;
  Subject<float> valueChanged_;
};

}  // namespace platform
