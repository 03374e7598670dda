#pragma once
// Keeps the 2D box collider of its object the size of the object's UI rect:
// once when it starts and, with autoSizeOnUpdate, every frame.

#include "platform/scene/game_object.h"

namespace halvane {

class HalvaneAutoSizeBox2DColliderWithRectTransform
    : public platform::Cloneable<HalvaneAutoSizeBox2DColliderWithRectTransform> {
 public:
  // "Is auto size on update?"
  bool autoSizeOnUpdate = false;

 protected:
  void Start() override { Fit(); }
  void Update() override {
    if (autoSizeOnUpdate) Fit();
  }

 private:
  // Throws std::logic_error when the object lacks the collider or the rect.
  void Fit();
};

}  // namespace halvane
