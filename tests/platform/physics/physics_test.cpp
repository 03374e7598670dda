#include "platform/physics/physics.h"

#include <gtest/gtest.h>

#include "platform/ui/ui_fixture.h"

namespace platform {
namespace {

struct PhysicsTest : ::testing::Test {
  testing::UiFixture f;
  const Ray down{{0.0F, 10.0F, 0.0F}, {0.0F, -1.0F, 0.0F}};
};

TEST_F(PhysicsTest, ARayHitsTheNearestSolidColliderOnItsWay) {
  GameObject& floor = GameObject::Create("floor");
  floor.GetTransform().SetPosition({0.0F, -1.0F, 0.0F});
  floor.AddComponent<BoxCollider>().size = {10.0F, 2.0F, 10.0F};
  GameObject& ball = GameObject::Create("ball");
  ball.GetTransform().SetPosition({0.0F, 3.0F, 0.0F});
  ball.AddComponent<SphereCollider>().radius = 1.0F;
  GameObject& zone = GameObject::Create("zone");
  zone.GetTransform().SetPosition({0.0F, 6.0F, 0.0F});
  zone.AddComponent<BoxCollider>().SetIsTrigger(true);

  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast(down, hit));
  EXPECT_EQ(&hit.collider->GetGameObject(), &ball) << "triggers are passed through";
  EXPECT_NEAR(hit.distance, 6.0F, 1e-4);
  EXPECT_NEAR(hit.point.y, 4.0F, 1e-4);
  EXPECT_NEAR(hit.normal.y, 1.0F, 1e-4);

  ball.SetActive(false);
  ASSERT_TRUE(Physics::Raycast(down, hit));
  EXPECT_EQ(&hit.collider->GetGameObject(), &floor);
  EXPECT_NEAR(hit.point.y, 0.0F, 1e-4);
  EXPECT_NEAR(hit.normal.y, 1.0F, 1e-4);

  EXPECT_FALSE(Physics::Raycast(down, hit, 5.0F)) << "beyond the distance";
  EXPECT_FALSE(Physics::Raycast(Ray{{0.0F, 10.0F, 0.0F}, {0.0F, 1.0F, 0.0F}}, hit));
}

TEST_F(PhysicsTest, ABoxFollowsItsObjectsPlacementAndAPlaneGoesThroughItsPoint) {
  GameObject& crate = GameObject::Create("crate");
  crate.GetTransform().SetPosition({5.0F, 0.0F, 0.0F});
  crate.GetTransform().SetLocalScale({2.0F, 2.0F, 2.0F});
  crate.AddComponent<BoxCollider>();
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast(Ray{{0.0F, 0.0F, 0.0F}, {1.0F, 0.0F, 0.0F}}, hit));
  EXPECT_NEAR(hit.point.x, 4.0F, 1e-4);
  EXPECT_NEAR(hit.normal.x, -1.0F, 1e-4);

  const Plane ground({0.0F, 2.0F, 0.0F}, {0.0F, 3.0F, 0.0F});
  EXPECT_NEAR(ground.normal.y, 1.0F, 1e-6);
  EXPECT_NEAR(ground.distance, -3.0F, 1e-6);
}

}  // namespace
}  // namespace platform
