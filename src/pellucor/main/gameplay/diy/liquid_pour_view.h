#pragma once
// The pour object of a liquid ingredient: every drag event is one pour
// tick, and the bowl's level follows the step's pour progress; while the
// finger pours, the stream particles and the sound are on.

#include <functional>

#include "pellucor/main/gameplay/diy/i_pour_view.h"
#include "pellucor/main/gameplay/diy/liquid_controller.h"
#include "platform/core/color.h"
#include "platform/particles/particle_system.h"

namespace pellucor {

class LiquidPourView : public platform::Cloneable<LiquidPourView>, public IPourView {
 public:
  LiquidPourView() = default;
  LiquidPourView(const LiquidPourView& other)
      : Cloneable(other),
        color1(other.color1),
        color2(other.color2),
        particleSystem(other.particleSystem),
        soundEffect(other.soundEffect) {}

  // [SECTION] Scene settings
  platform::Color color1{0.0F, 0.0F, 0.0F, 1.0F};
  platform::Color color2{0.0F, 0.0F, 0.0F, 1.0F};
  platform::ObjectRef<platform::ParticleSystem> particleSystem;
  platform::ObjectRef<platform::GameObject> soundEffect;

  platform::Transform& ViewTransform() override { return GetTransform(); }
  const std::function<void()>& OnPour() const override { return onPour_; }
  void SetOnPour(std::function<void()> onPour) override { onPour_ = std::move(onPour); }
  void PourUpdate(float value) override;
  void PourQuitUpdate() override;
  void Pour(platform::GameObject*& obj) override;
  platform::Task<> DisableView(glm::vec3 position, float duration) override;
  void ClearAll() override;
  void BindLiquidController(LiquidController* liquidController) override;

 protected:
  void Awake() override;

 private:
  platform::ObjectRef<LiquidController> liquidController_;
  std::function<void()> onPour_;
};

}  // namespace pellucor
