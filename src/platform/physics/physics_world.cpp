#include "platform/physics/physics_world.h"

#include <algorithm>

#include "platform/physics/rigidbody.h"
#include "platform/physics/trigger_receiver.h"

namespace platform {

namespace {

bool TakesPart(const Collider* collider) { return collider && collider->IsActiveAndEnabled(); }

bool CanTouch(const Collider& a, const Collider& b) {
  if (!a.IsTrigger() && !b.IsTrigger()) return false;
  const Rigidbody* bodyA = a.AttachedRigidbody();
  const Rigidbody* bodyB = b.AttachedRigidbody();
  if (!bodyA && !bodyB) return false;
  if (bodyA == bodyB) return false;
  return a.Overlaps(b);
}

bool SamePair(const ObjectRef<Collider>& a1, const ObjectRef<Collider>& b1, const ObjectRef<Collider>& a2,
              const ObjectRef<Collider>& b2) {
  return (a1 == a2 && b1 == b2) || (a1 == b2 && b1 == a2);
}

// The receivers that hear about `collider`: those on its object, then those
// on its rigid body's object when that is another object.
std::vector<ObjectRef<Component>> ReceiversOf(const Collider& collider) {
  std::vector<ObjectRef<Component>> receivers;
  const auto add = [&](const GameObject& object) {
    for (Component* component : object.AllComponents()) {
      if (dynamic_cast<ITriggerReceiver*>(component)) receivers.emplace_back(component);
    }
  };
  add(collider.GetGameObject());
  if (const Rigidbody* body = collider.AttachedRigidbody(); body && &body->GetGameObject() != &collider.GetGameObject()) {
    add(body->GetGameObject());
  }
  return receivers;
}

}  // namespace

PhysicsWorld::PhysicsWorld(FrameLoop& loop) : loop_(loop) {
  registration_ = loop_.Add(FramePhase::FixedUpdate, [this] { Simulate(static_cast<float>(loop_.Time().deltaTime)); });
}

void PhysicsWorld::Simulate(float seconds) {
  MoveBodies(seconds);
  const std::vector<Contact> now = FindContacts();
  std::vector<Pending> pending;
  for (const Contact& contact : now) {
    const bool before = std::any_of(contacts_.begin(), contacts_.end(), [&](const Contact& old) {
      return SamePair(old.a, old.b, contact.a, contact.b);
    });
    pending.push_back({before ? Message::Stay : Message::Enter, contact.a, contact.b});
  }
  for (const Contact& old : contacts_) {
    const bool still = std::any_of(now.begin(), now.end(), [&](const Contact& contact) {
      return SamePair(old.a, old.b, contact.a, contact.b);
    });
    if (!still) pending.push_back({Message::Exit, old.a, old.b});
  }
  contacts_ = now;
  for (const Pending& message : pending) Deliver(message);
}

void PhysicsWorld::MoveBodies(float seconds) {
  const std::vector<Rigidbody*> bodies = Rigidbody::ActiveBodies();
  std::vector<ObjectRef<Rigidbody>> handles(bodies.begin(), bodies.end());
  for (const ObjectRef<Rigidbody>& handle : handles) {
    Rigidbody* body = handle.Get();
    if (!body || body->IsKinematic()) continue;
    if (body->UseGravity()) body->SetVelocity(body->Velocity() + Physics::Gravity() * seconds);
    Transform& transform = body->GetTransform();
    const std::vector<Collider*> shapes = SolidShapesOf(*body);
    std::vector<float> bottoms;
    for (const Collider* shape : shapes) bottoms.push_back(shape->WorldBottom());
    transform.SetPosition(transform.Position() + body->Velocity() * seconds);
    if (body->Velocity().y < 0.0F) RestOnGround(*body, shapes, bottoms);
  }
}

std::vector<Collider*> PhysicsWorld::SolidShapesOf(const Rigidbody& body) {
  std::vector<Collider*> shapes;
  for (Collider* collider : Collider::ActiveColliders()) {
    if (TakesPart(collider) && !collider->IsTrigger() && collider->AttachedRigidbody() == &body) {
      shapes.push_back(collider);
    }
  }
  return shapes;
}

void PhysicsWorld::RestOnGround(Rigidbody& body, const std::vector<Collider*>& shapes,
                                const std::vector<float>& bottomsBefore) {
  // A falling body stops on the top of a solid that no moving body carries,
  // when one of its solid shapes came down onto it in this step.
  constexpr float kTolerance = 1e-4F;
  float lift = 0.0F;
  for (std::size_t i = 0; i < shapes.size(); ++i) {
    for (Collider* ground : Collider::ActiveColliders()) {
      if (!TakesPart(ground) || ground->IsTrigger()) continue;
      const Rigidbody* carrier = ground->AttachedRigidbody();
      if (carrier && !carrier->IsKinematic()) continue;
      const float top = ground->WorldTop();
      if (bottomsBefore[i] < top - kTolerance || !shapes[i]->Overlaps(*ground)) continue;
      lift = std::max(lift, top - shapes[i]->WorldBottom());
    }
  }
  if (lift <= 0.0F) return;
  Transform& transform = body.GetTransform();
  transform.SetPosition(transform.Position() + glm::vec3(0.0F, lift, 0.0F));
  body.SetVelocity({body.Velocity().x, 0.0F, body.Velocity().z});
}

std::vector<PhysicsWorld::Contact> PhysicsWorld::FindContacts() const {
  const std::vector<Collider*>& colliders = Collider::ActiveColliders();
  std::vector<Contact> found;
  for (std::size_t i = 0; i < colliders.size(); ++i) {
    if (!TakesPart(colliders[i])) continue;
    for (std::size_t j = i + 1; j < colliders.size(); ++j) {
      if (TakesPart(colliders[j]) && CanTouch(*colliders[i], *colliders[j])) {
        found.push_back({ObjectRef<Collider>(colliders[i]), ObjectRef<Collider>(colliders[j])});
      }
    }
  }
  return found;
}

void PhysicsWorld::Deliver(const Pending& pending) {
  // Each side hears about the other while both exist; an exit reaches only
  // a side that still takes part. Receivers may change the world as they
  // hear, so every handle is checked again before each call.
  const auto tell = [&](const ObjectRef<Collider>& self, const ObjectRef<Collider>& other) {
    Collider* receiverSide = self.Get();
    Collider* otherSide = other.Get();
    if (!receiverSide || !otherSide) return;
    if (pending.message == Message::Exit && !TakesPart(receiverSide)) return;
    if (pending.message != Message::Exit && (!TakesPart(receiverSide) || !TakesPart(otherSide))) return;
    for (const ObjectRef<Component>& handle : ReceiversOf(*receiverSide)) {
      auto* receiver = dynamic_cast<ITriggerReceiver*>(handle.Get());
      Collider* stillOther = other.Get();
      if (!receiver || !stillOther) continue;
      switch (pending.message) {
        case Message::Enter: receiver->OnTriggerEnter(*stillOther); break;
        case Message::Stay: receiver->OnTriggerStay(*stillOther); break;
        case Message::Exit: receiver->OnTriggerExit(*stillOther); break;
      }
    }
  };
  tell(pending.a, pending.b);
  tell(pending.b, pending.a);
}

}  // namespace platform
