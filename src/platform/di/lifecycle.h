#pragma once
// Hooks the container drives for the objects bound to these contracts.
// Initialize, Tick, LateTick, FixedTick and Dispose run in binding order.

namespace platform {

// Initialize() runs once when the container finishes installing, after the
// eager bindings were created. A lazy binding to this contract is created then.
class IInitializable {
 public:
  virtual ~IInitializable() = default;
  virtual void Initialize() = 0;
};

// Tick() runs every frame in FramePhase::Tick while the container lives.
class ITickable {
 public:
  virtual ~ITickable() = default;
  virtual void Tick() = 0;
};

// LateTick() runs every frame in FramePhase::LateUpdate.
class ILateTickable {
 public:
  virtual ~ILateTickable() = default;
  virtual void LateTick() = 0;
};

// FixedTick() runs once per fixed physics step in FramePhase::FixedUpdate.
class IFixedTickable {
 public:
  virtual ~IFixedTickable() = default;
  virtual void FixedTick() = 0;
};

// Dispose() runs once when the container is disposed or destroyed, for each
// instance the container holds for this contract.
class IDisposable {
 public:
  virtual ~IDisposable() = default;
  virtual void Dispose() = 0;
};

}  // namespace platform
