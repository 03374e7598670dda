/*
 * Keeps the list of enabled rigid bodies that the physics step walks; a body joins on enable and
 * leaves on disable or destruction.
 */
#include "platform/physics/rigidbody.h"

#include <algorithm>

namespace platform {

namespace {

std::vector<Rigidbody*>& RigidbodyRegistry() {
  static std::vector<Rigidbody*> bodies;
  return bodies;
}

}  // namespace

Rigidbody::~Rigidbody() { std::erase(RigidbodyRegistry(), this); }

void Rigidbody::OnEnable() {
  // Listed twice, a body would be moved twice in a step.
  if (std::find(RigidbodyRegistry().begin(), RigidbodyRegistry().end(), this) == RigidbodyRegistry().end()) RigidbodyRegistry().push_back(this);
}

void Rigidbody::OnDisable() { std::erase(RigidbodyRegistry(), this); }

const std::vector<Rigidbody*>& Rigidbody::ActiveBodies() { return RigidbodyRegistry(); }

}  // namespace platform
