#pragma once
// A solid DIY piece: it falls under gravity and, once it floats in a bowl
// whose liquid is at least 0.2 full, stops falling and rides the liquid's
// surface (once per physics step). Switched back on (spawned again) it
// falls again; switched off (returned to its pool) it floats in nothing.

#include <cstdint>

#include "pellucor/main/gameplay/diy/liquid_controller.h"
#include "platform/physics/rigidbody.h"
#include "platform/scene/game_object.h"
#include "platform/tasks/task.h"

namespace pellucor {

class Buoyancy : public platform::Cloneable<Buoyancy> {
 public:
  static constexpr double DelaySetBuoyancy = 0.5;
  static constexpr float MinFloatFill = 0.2F;
  static constexpr float SurfaceDamping = 0.8F;

  Buoyancy() = default;
  Buoyancy(const Buoyancy& other) : Cloneable(other), rgBody(other.rgBody) {}

  // Scene setting; the first rigid body among the object's children when
  // left unset.
  platform::ObjectRef<platform::Rigidbody> rgBody;

  // The bowl to float in (null: none). `immediate` true links it after
  // DelaySetBuoyancy seconds of game time, false at once; the latest call
  // wins over a link still waiting.
  void SetLiquidController(LiquidController* liquid, bool immediate);
  void SetActiveGravity(bool isActive);
  LiquidController* GetLiquidController() const { return liquidController_.Get(); }

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void FixedUpdate() override;

 private:
  platform::Task<> LinkLater(platform::ObjectRef<LiquidController> liquid, std::uint64_t request);

  platform::ObjectRef<LiquidController> liquidController_;
  std::uint64_t linkRequest_ = 0;
};

}  // namespace pellucor
