#pragma once
// A reward bar: a pointer sweeps back and forth along a slider and `Coin`
// follows it, largest at the middle of the sweep and smallest at its ends,
// in whole steps of the update interval. The owning screen starts it with
// BindData, pauses it when the player taps, reads Coin and disposes it.

#include <glm/vec2.hpp>

#include "platform/scene/component.h"
#include "platform/scene/object.h"
#include "platform/tweens/ease.h"
#include "platform/tweens/tween.h"

namespace platform {
class Slider;
class Text;
}  // namespace platform

namespace halvane {

class HalvaneLuckyBarView : public platform::Cloneable<HalvaneLuckyBarView, platform::Behaviour> {
 public:
  HalvaneLuckyBarView() = default;
  // A copy takes the settings, not the sweep.
  HalvaneLuckyBarView(const HalvaneLuckyBarView& other)
      : Cloneable(other),
        pointer(other.pointer),
        txtCoin(other.txtCoin),
        duration(other.duration),
        sliderRange(other.sliderRange) {}

  // Set on the component in the scene.
  platform::ObjectRef<platform::Slider> pointer;
  platform::ObjectRef<platform::Text> txtCoin;  // optional
  float duration = 1.0F;                        // seconds of one sweep
  glm::vec2 sliderRange{0.0F, 1.0F};            // slider values at the two ends

  float Coin = 0.0F;

  // Starts the endless sweep (a running one is replaced).
  void BindData(float minCoin, float maxCoin, float coinUpdateInterval, platform::Ease ease);
  void Pause();
  void Resume();
  void Dispose();

  // The reward at slider value `value` for the given bounds; exposed so the
  // rule can be checked without stepping the sweep.
  static float CoinAt(float value, glm::vec2 range, float minCoin, float maxCoin, float coinUpdateInterval);

 protected:
  void OnDestroy() override { Dispose(); }

 private:
  void OnValue(float value, float minCoin, float maxCoin, float coinUpdateInterval);

  platform::Tween sliderTweener;
};

}  // namespace halvane
