#pragma once
// An on/off switch: a click flips it when it is active, enabled and
// interactable. The notifying setter reports a change to the OnValueChanged
// observers; setting the value it already has reports nothing. A copy (an
// instantiated toggle) has no observers. The toggle takes hits through a
// graphic on its object or below it.

#include "platform/reactive/observable.h"
#include "platform/reactive/subject.h"
#include "platform/ui/pointer_handlers.h"
#include "platform/ui/selectable.h"

namespace platform {

class Toggle : public Cloneable<Toggle, Selectable>, public IPointerClickHandler {
 public:
  Toggle() = default;
  Toggle(const Toggle& other) : Cloneable(other), isOn_(other.isOn_) {}

  bool IsOn() const { return isOn_; }
  void SetIsOn(bool value) { Set(value, true); }
  void SetIsOnWithoutNotify(bool value) { Set(value, false); }

  Observable<bool> OnValueChanged() const { return valueChanged_.AsObservable(); }

  void OnPointerClick(const PointerEventData& /*eventData*/) override {
    if (!IsActiveAndEnabled() || !IsInteractable()) return;
    SetIsOn(!isOn_);
  }

 private:
  void Set(bool value, bool notify) {
    if (value == isOn_) return;
    isOn_ = value;
    if (notify) valueChanged_.OnNext(isOn_);
  }

  bool isOn_ = true;
  Subject<bool> valueChanged_;
};

}  // namespace platform
