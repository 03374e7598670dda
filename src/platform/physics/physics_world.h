#pragma once
// The physics simulation on the frame loop's fixed step. Each step runs
// after the components' FixedUpdate of that step: it moves the dynamic
// rigid bodies, then finds the trigger contacts and tells the receivers
// (ITriggerReceiver) of both colliders.
//
// A falling dynamic body comes to rest on the top of a solid (not a
// trigger) collider that no dynamic body carries, when one of its own solid
// shapes came down onto it in that step: it is lifted onto the top and its
// vertical speed ends. Nothing else collides.
//
// Two colliders are in contact when both take part (active and enabled),
// at least one is a trigger, at least one belongs to a rigid body, they do
// not belong to the same body, and their shapes overlap. Pairs are visited
// in the order the colliders started to take part, so the calls are the
// same on every run. A contact whose collider stopped taking part (switched
// off, or its object deactivated) ends with Exit to the side that still
// takes part; one whose collider was destroyed ends without a message.
//
// The engine owns one; main thread only.

#include <vector>

#include "platform/loop/frame_loop.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigidbody.h"
#include "platform/scene/object.h"

namespace platform {

class PhysicsWorld {
 public:
  explicit PhysicsWorld(FrameLoop& loop);
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  // One step of `seconds`: what the loop runs in each fixed step.
  void Simulate(float seconds);

  // The number of contacts that lasted through the last step.
  int ContactCount() const { return static_cast<int>(contacts_.size()); }

 private:
  struct Contact {
    ObjectRef<Collider> a;
    ObjectRef<Collider> b;
  };
  enum class Message { Enter, Stay, Exit };
  struct Pending {
    Message message;
    ObjectRef<Collider> a;
    ObjectRef<Collider> b;
  };

  // A collider taking part in this step and the body it belongs to (or null).
  struct PlacedShape {
    Collider* collider;
    Rigidbody* body;
  };

  void TakeShapesCensus();
  void MoveBodies(float seconds);
  static void RestOnGround(Rigidbody& body, const std::vector<Collider*>& shapes,
                           const std::vector<float>& bottomsBefore, const std::vector<Collider*>& grounds);
  static bool CanTouch(const PlacedShape& a, const PlacedShape& b);
  std::vector<Contact> FindContacts() const;
  static void Deliver(const Pending& pending);

  FrameLoop& loop_;
  FrameRegistration registration_;
  std::vector<Contact> contacts_;
  // Filled at the start of each step and emptied before game code hears of contacts.
  std::vector<PlacedShape> shapes_;
};

}  // namespace platform
