#include "platform/physics/physics_world.h"

#include <algorithm>

#include "platform/physics/rigidbody.h"
#include "platform/physics/trigger_receiver.h"

namespace platform {

namespace {

bool TakesPart(const Collider* collider) { return collider && collider->IsActiveAndEnabled(); }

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

bool PhysicsWorld::CanTouch(const PlacedShape& a, const PlacedShape& b) {
  if (!a.collider->IsTrigger() && !b.collider->IsTrigger()) return false;
  if (!a.body && !b.body) return false;
  if (a.body == b.body) return false;
  return a.collider->Overlaps(*b.collider);
}

PhysicsWorld::PhysicsWorld(FrameLoop& loop) : loop_(loop) {
  registration_ = loop_.Add(FramePhase::FixedUpdate, [this] { Simulate(static_cast<float>(loop_.Time().deltaTime)); });
}

void PhysicsWorld::Simulate(float seconds) {
  TakeShapesCensus();
  MoveBodies(seconds);
  const std::vector<Contact> now = FindContacts();
  shapes_.clear();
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

void PhysicsWorld::TakeShapesCensus() {
  // Finding a collider's body walks its ancestors' components; done once per
  // step here rather than for every pair of colliders. Nothing in a step runs
  // game code before the contacts are found, so the census stays true.
  shapes_.clear();
  for (Collider* collider : Collider::ActiveColliders()) {
    if (TakesPart(collider)) shapes_.push_back({collider, collider->AttachedRigidbody()});
  }
}

void PhysicsWorld::MoveBodies(float seconds) {
  // The grounds: solids that no moving body carries. Kinematic bodies do not
  // move here, so the list holds for the whole step.
  std::vector<Collider*> grounds;
  for (const PlacedShape& shape : shapes_) {
    if (shape.collider->IsTrigger()) continue;
    if (shape.body && !shape.body->IsKinematic()) continue;
    grounds.push_back(shape.collider);
  }
  const std::vector<Rigidbody*> bodies = Rigidbody::ActiveBodies();
  std::vector<ObjectRef<Rigidbody>> handles(bodies.begin(), bodies.end());
  std::vector<Collider*> shapes;
  std::vector<float> bottoms;
  for (const ObjectRef<Rigidbody>& handle : handles) {
    Rigidbody* body = handle.Get();
    if (!body || body->IsKinematic()) continue;
    if (body->UseGravity()) body->SetVelocity(body->Velocity() + Physics::Gravity() * seconds);
    Transform& transform = body->GetTransform();
    shapes.clear();
    bottoms.clear();
    for (const PlacedShape& shape : shapes_) {
      if (shape.body == body && !shape.collider->IsTrigger()) shapes.push_back(shape.collider);
    }
    for (const Collider* shape : shapes) bottoms.push_back(shape->WorldBottom());
    transform.SetPosition(transform.Position() + body->Velocity() * seconds);
    if (body->Velocity().y < 0.0F) RestOnGround(*body, shapes, bottoms, grounds);
  }
}

void PhysicsWorld::RestOnGround(Rigidbody& body, const std::vector<Collider*>& shapes,
                                const std::vector<float>& bottomsBefore, const std::vector<Collider*>& grounds) {
  // A falling body stops on the top of a solid that no moving body carries,
  // when one of its solid shapes came down onto it in this step.
  constexpr float kTolerance = 1e-4F;
  float lift = 0.0F;
  for (std::size_t i = 0; i < shapes.size(); ++i) {
    for (Collider* ground : grounds) {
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
  std::vector<Contact> found;
  for (std::size_t i = 0; i < shapes_.size(); ++i) {
    const PlacedShape& a = shapes_[i];
    for (std::size_t j = i + 1; j < shapes_.size(); ++j) {
      const PlacedShape& b = shapes_[j];
      if (CanTouch(a, b)) found.push_back({ObjectRef<Collider>(a.collider), ObjectRef<Collider>(b.collider)});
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
