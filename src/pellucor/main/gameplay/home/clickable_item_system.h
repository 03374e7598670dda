#pragma once
// The switch of the touches on the clickable home items: while it is off,
// touching a home item does nothing. The main game states turn it on in the
// hub and while the cat is fed, and off when they are left.

namespace pellucor {

class ClickableItemSystem {
 public:
  void SetActiveSystem(bool isActive) { isActive_ = isActive; }
  bool IsActiveSystem() const { return isActive_; }

 private:
  bool isActive_ = false;
};

}  // namespace pellucor
