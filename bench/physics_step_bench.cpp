// One physics step of a bowl of falling pieces, as cooking drops them: each
// piece a rigid body with a sphere on an object carrying a few other
// components, under a kitchen a few levels deep, over one static floor and
// one trigger. The step's cost should grow with the pairs it must test, not
// with a walk of every collider's components for every pair.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include <glm/vec3.hpp>

#include "platform/loop/clock.h"
#include "platform/loop/frame_loop.h"
#include "platform/physics/physics.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigidbody.h"
#include "platform/scene/scene_manager.h"

namespace {

using namespace platform;

class PhysicsBenchDecor : public Cloneable<PhysicsBenchDecor> {};

GameObject& PhysicsBenchChild(GameObject& parent, const std::string& name, const glm::vec3& at) {
  GameObject& child = GameObject::Create(name);
  child.GetTransform().SetParent(&parent.GetTransform(), false);
  child.GetTransform().SetLocalPosition(at);
  return child;
}

void BM_PhysicsStepOfFallingPieces(benchmark::State& state) {
  auto clock = std::make_shared<ManualClock>();
  FrameLoop loop{clock};
  SceneManager scenes{loop};
  PhysicsWorld world{loop};

  GameObject& kitchen = GameObject::Create("Kitchen");
  GameObject& bowl = PhysicsBenchChild(PhysicsBenchChild(kitchen, "Counter", glm::vec3(0.0F)), "Bowl",
                                       glm::vec3(0.0F, -1.6F, 0.0F));
  PhysicsBenchChild(bowl, "Floor", glm::vec3(0.0F, -0.3F, 0.0F)).AddComponent<BoxCollider>().size =
      glm::vec3(3.0F, 0.2F, 1.0F);
  auto& mouth = PhysicsBenchChild(bowl, "Mouth", glm::vec3(0.0F, 0.5F, 0.0F)).AddComponent<BoxCollider>();
  mouth.SetIsTrigger(true);

  const int pieces = static_cast<int>(state.range(0));
  for (int i = 0; i < pieces; ++i) {
    // Spread over a tall column, so that some fall while others rest.
    GameObject& piece = PhysicsBenchChild(kitchen, "Piece", glm::vec3(0.05F * (i % 20), 0.3F * i, 0.0F));
    piece.GetTransform().SetLocalScale(glm::vec3(0.35F));
    piece.AddComponent<PhysicsBenchDecor>();
    piece.AddComponent<PhysicsBenchDecor>();
    piece.AddComponent<Rigidbody>();
    piece.AddComponent<SphereCollider>();
    piece.AddComponent<PhysicsBenchDecor>();
  }
  constexpr float kStep = 1.0F / 50;
  for (auto _ : state) world.Simulate(kStep);
  state.SetLabel(std::to_string(pieces) + " pieces");
}
BENCHMARK(BM_PhysicsStepOfFallingPieces)->Arg(20)->Arg(80)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
