#pragma once
// Implemented by a component that wants to hear about trigger contacts of
// the colliders on its object (or, for a rigid body's object, of the body's
// colliders below it). The physics world calls these once per fixed step,
// as engines send their trigger messages: Enter in the step two colliders
// begin to overlap, Stay in every later step they still do, Exit in the
// step they part or one of them stops taking part. They are called whether
// or not the receiving component is enabled, so that it can switch itself
// on in response.

namespace platform {

class Collider;

class ITriggerReceiver {
 public:
  virtual ~ITriggerReceiver() = default;
  virtual void OnTriggerEnter(Collider& /*other*/) {}
  virtual void OnTriggerStay(Collider& /*other*/) {}
  virtual void OnTriggerExit(Collider& /*other*/) {}
};

}  // namespace platform
