#include "platform/physics/rigidbody.h"

#include <algorithm>

namespace platform {

namespace {

std::vector<Rigidbody*>& Registry() {
  static std::vector<Rigidbody*> bodies;
  return bodies;
}

}  // namespace

Rigidbody::~Rigidbody() { std::erase(Registry(), this); }

void Rigidbody::OnEnable() {
  if (std::find(Registry().begin(), Registry().end(), this) == Registry().end()) Registry().push_back(this);
}

void Rigidbody::OnDisable() { std::erase(Registry(), this); }

const std::vector<Rigidbody*>& Rigidbody::ActiveBodies() { return Registry(); }

}  // namespace platform
